<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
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
    <name>TDeleteask</name>
    <message>
        <source>Blotwick</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>TForm1</name>
    <message>
        <source>Blotwick</source>
        <translation type="unfinished"></translation>
    </message>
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
</context>
<context>
    <name>TForm2</name>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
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
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Blotwick - About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blotwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blotwick Software</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
