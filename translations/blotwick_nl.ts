<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>Over Blotwick</translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation>Website: www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>E-mail: support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Freeware: gratis en ongewijzigd door te geven.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Nieuwste versie:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Ongeldig adres van de updateserver: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation>Wilt u echt doorgaan? Als u op Ja klikt, zijn de gegevens niet meer te herstellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>West-Europees</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Symbol</source>
        <comment>character set</comment>
        <translation>Symbool</translation>
    </message>
    <message>
        <source>Mac</source>
        <comment>character set</comment>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>character set</comment>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation>Koreaans (Johab)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation>Chinees (vereenvoudigd)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Chinees (traditioneel)</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation>Cyrillisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Centraal-Europees</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Lettertype:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Grootte:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Script:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Doorhalen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstrepen</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Kies de kleur van de tekst</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kleur:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Tekenset %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Sneltoetsen werken alleen als Blotwick de focus heeft: er is geen sessiebus.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Sneltoetsen werken alleen als Blotwick de focus heeft: deze desktop heeft geen sneltoetsportaal.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Sneltoetsen werken alleen als Blotwick de focus heeft: het menu-item is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Sneltoetsen werken alleen als Blotwick de focus heeft: de desktop heeft ze geweigerd.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Sneltoetsen werken alleen als Blotwick de focus heeft: de toewijzing is geannuleerd.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Systeeminstellingen &gt; Sneltoetsen</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Instellingen &gt; Toepassingen &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>de toetsenbordinstellingen van de desktop</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>geen toets</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Desktoptoetsen: %1 (ingesteld in %2).</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Sneltoetsen werken alleen als Blotwick de focus heeft: de desktop heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Sneltoetsen werken alleen als Blotwick de focus heeft: de desktop heeft hun sessie beëindigd.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Leestime-out: geen antwoord van %1 binnen %2 seconden</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>De tekst overschrijdt de capaciteit van de notitie</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Leesfout in gegevensstroom</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet aanmaken. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Schrijffout in gegevensstroom</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation>Sneltoets: Esc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Alles kopiëren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>Plakken bij de cursor</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Notitie tonen</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Notitie verbergen</translation>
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
        <translation>Welkom bij Blotwick! Zo werkt het:

Blotwick is een programma voor snelle notities: u legt
notities snel en eenvoudig vast met één muisklik.
Het menu opent u met een klik met de rechtermuisknop
op het pictogram van Blotwick.
In deze nieuwe versie is het uiterlijk veranderd en
zijn grote en kleine functies toegevoegd of
verbeterd. De volledige lijst staat in de
versiegeschiedenis op http://www.blotwick.org.

Bedankt voor het gebruik van Blotwick!

Tip: om deze tekst te wissen en Blotwick te gaan
gebruiken, klikt u op
&quot;Verwijderen&quot;:

Tip: met Esc verbergt u Blotwick altijd.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Tekens onthouden door Blotwick: %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Opties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>Bij starten minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Muisaanwijzer in het venster zetten bij tonen</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Enable</source>
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Achtergrondkleur wijzigen</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Tonen:</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Verbergen:</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>De sneltoetsen tonen of verbergen Blotwick in andere programma&apos;s, ook geminimaliseerd.</translation>
    </message>
    <message>
        <source>Enable show hotkey</source>
        <translation>Sneltoets voor tonen inschakelen</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Sneltoets voor verbergen inschakelen</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>Starten bij aanmelden staat aan</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>Starten bij aanmelden staat uit</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Kan %1 niet starten</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>Het programma starten bij aanmelden is op dit systeem niet beschikbaar</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Kan %1 niet verwijderen</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
</context>
</TS>
