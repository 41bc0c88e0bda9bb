<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>O programie Blotwick</translation>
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
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Nieprawidłowy adres serwera aktualizacji: „%1”</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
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
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Skróty działają tylko, gdy Blotwick ma fokus: środowisko nie odpowiedziało.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Skróty działają tylko, gdy Blotwick ma fokus: środowisko zakończyło ich sesję.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Przekroczono czas odczytu: brak odpowiedzi z %1 w ciągu %2 s</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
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
    <name>NoteWindow</name>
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
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Pokaż notatkę</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Ukryj notatkę</translation>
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
        <translation>Witaj w Blotwick! Oto jak to działa:

Blotwick to program do szybkich notatek, który pozwala
zapisywać notatki szybko i łatwo jednym kliknięciem
myszy.
Menu otworzysz, klikając prawym przyciskiem myszy
ikonę Blotwick.
W tej nowej wersji zmienił się wygląd, a większe
i mniejsze funkcje zostały dodane lub poprawione.
Pełną listę znajdziesz w historii wersji na stronie
http://www.blotwick.org.

Dziękujemy za korzystanie z Blotwick!

Wskazówka: aby usunąć ten tekst i zacząć korzystać
z Blotwick, kliknij
„Usuń”:

Wskazówka: Blotwick zawsze ukryjesz klawiszem Esc.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Znaki zapamiętane przez Blotwick: %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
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
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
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
    <message>
        <source>Enable show hotkey</source>
        <translation>Włącz skrót pokazywania</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Włącz skrót ukrywania</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>Uruchamianie po zalogowaniu jest włączone</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>Uruchamianie po zalogowaniu jest wyłączone</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nie można uruchomić %1</translation>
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
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
</context>
</TS>
