<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>À propos de Blotwick</translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation>Site web : www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>Courriel : support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Gratuiciel : à diffuser sans frais et sans modification.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Adresse du serveur de mises à jour non valide : « %1 »</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation>Voulez-vous vraiment continuer ? Les données seront irrécupérables si vous cliquez sur Oui.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Symbol</source>
        <comment>character set</comment>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Mac</source>
        <comment>character set</comment>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>character set</comment>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <comment>character set</comment>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Korean (Johab)</source>
        <comment>character set</comment>
        <translation>Coréen (Johab)</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <comment>character set</comment>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <comment>character set</comment>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <comment>character set</comment>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <comment>character set</comment>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Script :</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ouligné</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Jeu de caractères %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Les raccourcis ne marchent que si Blotwick a le focus : il n&apos;y a pas de bus de session.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Les raccourcis ne marchent que si Blotwick a le focus : ce bureau n&apos;a pas de portail de raccourcis.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Les raccourcis ne marchent que si Blotwick a le focus : son entrée de menu n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Les raccourcis ne marchent que si Blotwick a le focus : le bureau les a refusés.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Les raccourcis ne marchent que si Blotwick a le focus : leur attribution a été annulée.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Configuration du système &gt; Raccourcis</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Paramètres &gt; Applications &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>les réglages clavier du bureau</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>aucune touche</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Touches du bureau : %1 (définies dans %2).</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Les raccourcis ne marchent que si Blotwick a le focus : le bureau n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Les raccourcis ne marchent que si Blotwick a le focus : le bureau a fermé leur session.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Délai de lecture dépassé : aucune réponse de %1 en %2 secondes</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Le texte dépasse la capacité du mémo</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture du flux</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation>Raccourci clavier : Échap</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>Coller au curseur</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Afficher la note</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Masquer la note</translation>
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
        <translation>Bienvenue dans Blotwick ! Voici comment il fonctionne :

Blotwick est un programme de notes rapides qui vous
permet de garder des notes vite et facilement, d&apos;un
seul clic de souris.
Un clic droit sur l&apos;icône de Blotwick ouvre son menu.
Dans cette nouvelle version, l&apos;apparence a changé et
des fonctions, petites et grandes, ont été ajoutées
ou corrigées. La liste complète se trouve dans
l&apos;historique des versions sur http://www.blotwick.org.

Merci d&apos;utiliser Blotwick !

Astuce : pour effacer ce texte et commencer à
utiliser Blotwick, cliquez sur
« Effacer » :

Astuce : pour masquer Blotwick, appuyez sur Échap.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Caractères retenus par Blotwick : %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>Réduire dans la barre système au démarrage</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Placer le pointeur sur la fenêtre affichée</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Enable</source>
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Changer la couleur de fond</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Masquer :</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>Les raccourcis affichent ou masquent Blotwick depuis d&apos;autres programmes, même réduit.</translation>
    </message>
    <message>
        <source>Enable show hotkey</source>
        <translation>Activer le raccourci d&apos;affichage</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Activer le raccourci de masquage</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>Le lancement à l&apos;ouverture de session est activé</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>Le lancement à l&apos;ouverture de session est désactivé</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossible de lancer %1</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>Le lancement du programme à l&apos;ouverture de session n&apos;est pas disponible sur ce système</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
</TS>
