<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>Zachodnioeuropejski</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Domyślny</translation>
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
        <translation>Japoński</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation>Koreański</translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation>Koreański (Johab)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation>Wietnamski</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation>Bałtycki</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Środkowoeuropejski</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Czcionka:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Rozmiar:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>Zestaw &amp;znaków:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Przekreślenie</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dkreślenie</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Wybierz kolor tekstu</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Kolor:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Zestaw znaków %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Skróty działają tylko, gdy Blotwick ma fokus: brak magistrali sesji.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Skróty działają tylko, gdy Blotwick ma fokus: to środowisko nie ma portalu skrótów.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Skróty działają tylko, gdy Blotwick ma fokus: jego pozycja menu nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Skróty działają tylko, gdy Blotwick ma fokus: środowisko je odrzuciło.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Skróty działają tylko, gdy Blotwick ma fokus: ich przypisanie zostało anulowane.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Ustawienia systemowe &gt; Skróty</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Ustawienia &gt; Programy &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>ustawieniach klawiatury środowiska</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>brak klawisza</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Klawisze środowiska: %1 (ustawione w %2).</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Przekroczono czas odczytu: brak odpowiedzi z %1 w ciągu %2 s</translation>
    </message>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Tekst przekracza pojemność notatki</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu strumienia</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>Uruchamianie programu po zalogowaniu nie jest dostępne w tym systemie</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Nie można usunąć %1</translation>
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
        <translation>Czy na pewno kontynuować? Po kliknięciu „Tak” danych nie będzie można odzyskać.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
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
        <translation>Skrót klawiszowy: Esc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>Wklej w miejscu kursora</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Opcje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>Przy starcie minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Umieść wskaźnik w oknie po jego pokazaniu</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Zmień czcionkę</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Zmień kolor tła</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Pokaż:</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Ukryj:</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>Skróty pokazują lub ukrywają Blotwick w innych programach, nawet zminimalizowany.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Blotwick - About</source>
        <translation>O programie Blotwick</translation>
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
        <translation>Witryna: www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>E-mail: support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Freeware: rozpowszechniaj bezpłatnie i bez zmian.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Najnowsza wersja:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Wersja 1.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
