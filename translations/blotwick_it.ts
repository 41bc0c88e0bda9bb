<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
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
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Tempo di lettura scaduto: nessuna risposta da %1 entro %2 secondi</translation>
    </message>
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
    <name>TDeleteask</name>
    <message>
        <source>Blotwick</source>
        <translation>Blotwick</translation>
    </message>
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
    <name>TForm1</name>
    <message>
        <source>Blotwick</source>
        <translation>Blotwick</translation>
    </message>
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
</context>
<context>
    <name>TForm2</name>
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
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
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
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Blotwick - About</source>
        <translation>Informazioni su Blotwick</translation>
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
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Version 1.0.1</source>
        <translation>Versione 1.0.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
