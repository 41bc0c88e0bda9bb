<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>Про Blotwick</translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation>Сайт: www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>Ел. пошта: support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Freeware: поширюйте безкоштовно й без змін.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Остання версія:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Неправильна адреса сервера оновлень: «%1»</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Зачекайте...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation>Справді продовжити? Якщо натиснути «Так», дані не вдасться відновити.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>Західноєвропейський</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Symbol</source>
        <comment>character set</comment>
        <translation>Символьний</translation>
    </message>
    <message>
        <source>Mac</source>
        <comment>character set</comment>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>character set</comment>
        <translation>Японський</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation>Корейський</translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation>Корейський (Johab)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation>Китайський (спрощений)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Китайський (традиційний)</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Грецький</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation>Турецький</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation>В&apos;єтнамський</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation>Арабський</translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation>Балтійський</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation>Кирилиця</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Тайський</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Центральноєвропейський</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Розмір:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Набір символів:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Закреслений</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Вибрати колір тексту</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Колір:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Набір символів %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Гарячі клавіші працюють, лише поки Blotwick у фокусі: немає шини сеансу.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Гарячі клавіші працюють, лише поки Blotwick у фокусі: це середовище не має порталу гарячих клавіш.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Гарячі клавіші працюють, лише поки Blotwick у фокусі: його пункт меню не встановлено.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Гарячі клавіші працюють, лише поки Blotwick у фокусі: середовище їх відхилило.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Гарячі клавіші працюють, лише поки Blotwick у фокусі: їх призначення скасовано.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Системні параметри &gt; Скорочення</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Параметри &gt; Програми &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>налаштуваннях клавіатури середовища</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>немає клавіші</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Клавіші середовища: %1 (задано в %2).</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Гарячі клавіші працюють, лише поки Blotwick у фокусі: середовище не відповіло.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Гарячі клавіші працюють, лише поки Blotwick у фокусі: середовище завершило їх сеанс.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Час читання вичерпано: немає відповіді від %1 за %2 с</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст перевищує місткість нотатки</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Помилка читання потоку</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдається створити файл «%1». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Помилка запису потоку</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation>Сполучення клавіш: Esc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Копіювати все</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>Вставити в позицію курсора</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Нотатка</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Зберегти як...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Показати нотатку</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Сховати нотатку</translation>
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
        <translation>Ласкаво просимо до Blotwick! Ось як він працює:

Blotwick — програма для швидких нотаток: записуйте
їх швидко й легко одним клацанням миші.
Меню відкривається клацанням правою кнопкою миші
на значку Blotwick.
У цій новій версії змінився вигляд, а великі й малі
функції додано або виправлено. Повний перелік змін —
в історії версій на http://www.blotwick.org.

Дякуємо, що користуєтеся Blotwick!

Порада: щоб видалити цей текст і почати роботу
з Blotwick, натисніть
«Видалити»:

Порада: сховати Blotwick можна будь-коли
клавішею Esc.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Blotwick пам&apos;ятає символів: %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Параметри</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Поведінка</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>Згортати Blotwick у трей під час запуску</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Переміщати вказівник у вікно під час показу</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Запуск під час входу в систему</translation>
    </message>
    <message>
        <source>Enable</source>
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Змінити шрифт</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Змінити колір тла</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Гарячі клавіші</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Показати:</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Сховати:</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>Гарячі клавіші показують і ховають Blotwick з інших програм, навіть згорнутий.</translation>
    </message>
    <message>
        <source>Enable show hotkey</source>
        <translation>Увімкнути клавіші показу</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Увімкнути клавіші приховування</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>Запуск під час входу ввімкнено</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>Запуск під час входу вимкнено</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Не вдається запустити %1</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>Запуск програми під час входу в систему недоступний у цій системі</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Не вдається видалити %1</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
</context>
</TS>
