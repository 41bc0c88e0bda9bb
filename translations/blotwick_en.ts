<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Blotwick. To get you started, here&apos;s 
how it works:

Blotwick is a quick noting program that allows you 
to store notes quickly and easily with just one click of 
your mouse.
You can go into the menu by right-clicking on 
Blotwicks icon.
In this new version, the design has changed some 
major and minor features has been added or 
corrected. To view a complete list, check the version 
history on http://www.blotwick.org.

Thank you for using Blotwick!

Tip: To delete this text and to start using Blotwick, 
press 
the delete button:

Tip: to hide Blotwick, you can always press ESC.


</source>
        <extracomment>The note at the first start. Its lines are broken by hand, at about 50 characters; &quot;the delete button&quot; is the Delete link below the note.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Blotwick - Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable show hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
