<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>Západní</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Výchozí</translation>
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
        <translation>Japonské</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation>Korejské</translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation>Korejské (Johab)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation>Čínské (zjednodušené)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Čínské (tradiční)</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Řecké</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation>Turecké</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation>Vietnamské</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation>Hebrejské</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation>Arabské</translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation>Baltské</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation>Cyrilice</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Thajské</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Středoevropské</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Písmo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Velikost:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>Znaková &amp;sada:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>P&amp;řeškrtnuté</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dtržené</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Zvolit barvu textu</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Barva:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Ukázka</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Znaková sada %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Zkratky fungují jen, když má Blotwick fokus: chybí sběrnice sezení.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Zkratky fungují jen, když má Blotwick fokus: toto prostředí nemá portál zkratek.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Zkratky fungují jen, když má Blotwick fokus: jeho položka nabídky není nainstalována.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Zkratky fungují jen, když má Blotwick fokus: prostředí je odmítlo.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Zkratky fungují jen, když má Blotwick fokus: jejich přiřazení bylo zrušeno.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Nastavení systému &gt; Klávesové zkratky</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Nastavení &gt; Aplikace &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>nastavení klávesnice prostředí</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>žádná klávesa</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Klávesy prostředí: %1 (nastaveno v %2).</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Vypršel čas čtení: žádná odpověď od %1 do %2 sekund</translation>
    </message>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze otevřít. %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Text přesahuje kapacitu poznámky</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Chyba čtení z proudu</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Soubor „%1“ nelze vytvořit. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Chyba zápisu do proudu</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Do %1 nelze zapisovat</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>Spouštění programu po přihlášení není v tomto systému k dispozici</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Do %1 nelze zapisovat</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>%1 nelze smazat</translation>
    </message>
</context>
<context>
    <name>TDeleteask</name>
    <message>
        <source>Blotwick</source>
        <translation>Blotwick</translation>
    </message>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation>Opravdu chcete pokračovat? Po klepnutí na Ano data nepůjde obnovit.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Blotwick</source>
        <translation>Blotwick</translation>
    </message>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation>Klávesová zkratka: Esc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Kopírovat vše</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>Vložit na pozici kurzoru</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Poznámka</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Volby</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Chování</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>Po spuštění skrýt do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Po zobrazení přesunout ukazatel do okna</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Změnit písmo</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Změnit barvu pozadí</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Klávesové zkratky</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Zobrazit:</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Skrýt:</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>Zkratky zobrazí či skryjí Blotwick z jiných programů, i když je minimalizovaný.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Blotwick - About</source>
        <translation>O aplikaci Blotwick</translation>
    </message>
    <message>
        <source>Blotwick</source>
        <translation>Blotwick</translation>
    </message>
    <message>
        <source>Blotwick Software</source>
        <translation>Blotwick Software</translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation>Web: www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>E-mail: support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Freeware: šiřte zdarma a beze změn.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Nejnovější verze:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Zjistit</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Verze 1.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
