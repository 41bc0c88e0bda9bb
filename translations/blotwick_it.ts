<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>Informazioni su Blotwick</translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation>Sito web: www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>E-mail: support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Freeware: distribuiscilo gratis e senza modifiche.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Ultima versione:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Indirizzo del server degli aggiornamenti non valido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation>Vuoi davvero procedere? Se fai clic su Sì, i dati non potranno essere recuperati.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>Occidentale</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Symbol</source>
        <comment>character set</comment>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Mac</source>
        <comment>character set</comment>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>character set</comment>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation>Coreano (Johab)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation>Baltico</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation>Cirillico</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Europa centrale</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Carattere:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Script:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barrato</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ottolineato</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Scegli il colore del testo</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>Co&amp;lore:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Set di caratteri %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Le scorciatoie funzionano solo se Blotwick ha il focus: manca il bus di sessione.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Le scorciatoie funzionano solo se Blotwick ha il focus: questo desktop non ha un portale per le scorciatoie.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Le scorciatoie funzionano solo se Blotwick ha il focus: la sua voce di menu non è installata.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Le scorciatoie funzionano solo se Blotwick ha il focus: il desktop le ha rifiutate.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Le scorciatoie funzionano solo se Blotwick ha il focus: la loro assegnazione è stata annullata.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Impostazioni di sistema &gt; Scorciatoie</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Impostazioni &gt; Applicazioni &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>impostazioni della tastiera del desktop</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>nessun tasto</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Tasti del desktop: %1 (impostati in %2).</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Le scorciatoie funzionano solo se Blotwick ha il focus: il desktop non ha risposto.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Le scorciatoie funzionano solo se Blotwick ha il focus: il desktop ha chiuso la loro sessione.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Tempo di lettura scaduto: nessuna risposta da %1 entro %2 secondi</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Il testo supera la capacità della nota</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura del flusso</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation>Scorciatoia da tastiera: Esc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizza</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>Incolla al cursore</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva come...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Mostra la nota</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Nascondi la nota</translation>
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
        <translation>Benvenuto in Blotwick! Ecco come funziona:

Blotwick è un programma per appunti veloci che ti
permette di salvare note in modo rapido e semplice
con un solo clic del mouse.
Per aprire il menu, fai clic con il tasto destro
sull&apos;icona di Blotwick.
In questa nuova versione l&apos;aspetto è cambiato e sono
state aggiunte o corrette funzioni grandi e piccole.
L&apos;elenco completo è nella cronologia delle versioni
su http://www.blotwick.org.

Grazie per usare Blotwick!

Suggerimento: per eliminare questo testo e iniziare
a usare Blotwick, fai clic su
«Elimina»:

Suggerimento: per nascondere Blotwick puoi sempre
premere Esc.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Caratteri ricordati da Blotwick: %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Opzioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>All&apos;avvio riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Sposta il puntatore sulla finestra mostrata</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Enable</source>
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Cambia carattere</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Cambia colore di sfondo</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Mostra:</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Nascondi:</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>Le scorciatoie mostrano o nascondono Blotwick da altri programmi, anche se ridotto.</translation>
    </message>
    <message>
        <source>Enable show hotkey</source>
        <translation>Attiva la scorciatoia per mostrare</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Attiva la scorciatoia per nascondere</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>L&apos;avvio all&apos;accesso è attivo</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>L&apos;avvio all&apos;accesso è disattivato</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossibile avviare %1</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>L&apos;avvio del programma all&apos;accesso non è disponibile su questo sistema</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Impossibile eliminare %1</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
</context>
</TS>
