<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>O aplikaci Blotwick</translation>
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
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Zjistit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Neplatná adresa aktualizačního serveru: „%1“</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Čekejte prosím...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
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
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Zkratky fungují jen, když má Blotwick fokus: prostředí neodpovědělo.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Zkratky fungují jen, když má Blotwick fokus: prostředí ukončilo jejich sezení.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Vypršel čas čtení: žádná odpověď od %1 do %2 sekund</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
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
    <name>NoteWindow</name>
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
    <message>
        <source>Save as...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Zobrazit poznámku</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Skrýt poznámku</translation>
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
        <translation>Vítejte v Blotwicku! Takhle to funguje:

Blotwick je program na rychlé poznámky, se kterým si
poznámky uložíte rychle a snadno jediným kliknutím
myši.
Nabídku otevřete klepnutím pravým tlačítkem na ikonu
Blotwicku.
V této nové verzi se změnil vzhled a přibyly nebo se
opravily větší i menší funkce. Úplný seznam najdete
v historii verzí na http://www.blotwick.org.

Děkujeme, že používáte Blotwick!

Tip: Chcete-li tento text smazat a začít Blotwick
používat, klepněte na
„Smazat“:

Tip: Blotwick kdykoli skryjete klávesou Esc.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textové soubory (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Blotwick si pamatuje znaků: %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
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
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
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
    <message>
        <source>Enable show hotkey</source>
        <translation>Zapnout zkratku pro zobrazení</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Zapnout zkratku pro skrytí</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>Spouštění po přihlášení je zapnuto</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>Spouštění po přihlášení je vypnuto</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 nelze spustit</translation>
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
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Není běžný soubor</translation>
    </message>
</context>
</TS>
