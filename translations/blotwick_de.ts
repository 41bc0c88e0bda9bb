<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>Über Blotwick</translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation>Website: www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>E-Mail: support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Freeware: kostenlos und unverändert weitergeben.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Ungültige Adresse des Aktualisierungsservers: „%1“</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation>Wirklich fortfahren? Die Daten lassen sich nicht wiederherstellen, wenn Sie auf „Ja“ klicken.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>Westlich</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Symbol</source>
        <comment>character set</comment>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Mac</source>
        <comment>character set</comment>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>character set</comment>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation>Koreanisch (Johab)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation>Hebräisch</translation>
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
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Zeichensatz:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Farbe der Schrift wählen</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Zeichensatz %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Hotkeys wirken nur, solange Blotwick den Fokus hat: es gibt keinen Sitzungsbus.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Hotkeys wirken nur, solange Blotwick den Fokus hat: diese Arbeitsumgebung hat kein Kurzbefehl-Portal.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Hotkeys wirken nur, solange Blotwick den Fokus hat: sein Menüeintrag ist nicht installiert.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Hotkeys wirken nur, solange Blotwick den Fokus hat: die Arbeitsumgebung hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Hotkeys wirken nur, solange Blotwick den Fokus hat: ihre Zuweisung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Systemeinstellungen &gt; Kurzbefehle</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Einstellungen &gt; Anwendungen &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>den Tastatureinstellungen der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>keine Taste</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Tasten der Arbeitsumgebung: %1 (festgelegt in %2).</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Hotkeys wirken nur, solange Blotwick den Fokus hat: die Arbeitsumgebung hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Hotkeys wirken nur, solange Blotwick den Fokus hat: die Arbeitsumgebung hat ihre Sitzung beendet.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Zeitüberschreitung beim Lesen: keine Antwort von %1 innerhalb von %2 Sekunden</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Der Text übersteigt die Kapazität des Notizfelds</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation>Tastenkürzel: Esc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>An der Schreibmarke einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Notiz anzeigen</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Notiz ausblenden</translation>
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
        <translation>Willkommen bei Blotwick! So funktioniert es:

Blotwick ist ein Programm für schnelle Notizen: Mit
nur einem Mausklick halten Sie Notizen schnell und
einfach fest.
Das Menü öffnen Sie mit einem Rechtsklick auf das
Symbol von Blotwick.
In dieser neuen Version hat sich das Aussehen
geändert, und große wie kleine Funktionen sind neu
oder verbessert. Die vollständige Liste steht in der
Versionsgeschichte auf http://www.blotwick.org.

Danke, dass Sie Blotwick verwenden!

Tipp: Um diesen Text zu löschen und Blotwick zu
benutzen, klicken Sie auf
„Löschen“:

Tipp: Mit Esc blenden Sie Blotwick jederzeit aus.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Blotwick merkt sich %1 Zeichen.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>Beim Start in die Systemleiste minimieren</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Mauszeiger beim Anzeigen ins Fenster setzen</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Enable</source>
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Anzeigen:</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Ausblenden:</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>Die Tastenkürzel zeigen oder verbergen Blotwick aus anderen Programmen, auch minimiert.</translation>
    </message>
    <message>
        <source>Enable show hotkey</source>
        <translation>Tastenkürzel zum Anzeigen aktivieren</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Tastenkürzel zum Ausblenden aktivieren</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>Start bei der Anmeldung ist an</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>Start bei der Anmeldung ist aus</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 kann nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>Der Start des Programms bei der Anmeldung ist auf diesem System nicht verfügbar</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>%1 kann nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
</context>
</TS>
