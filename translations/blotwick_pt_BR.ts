<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Blotwick - About</source>
        <translation>Sobre o Blotwick</translation>
    </message>
    <message>
        <source>Website: www.blotwick.org</source>
        <translation>Site: www.blotwick.org</translation>
    </message>
    <message>
        <source>E-mail: support@blotwick.org</source>
        <translation>E-mail: support@blotwick.org</translation>
    </message>
    <message>
        <source>Freeware: give it away free of charge, unchanged.</source>
        <translation>Freeware: distribua gratuitamente e sem alterações.</translation>
    </message>
    <message>
        <source>Latest version of Blotwick:</source>
        <translation>Versão mais recente:</translation>
    </message>
    <message>
        <source>Check</source>
        <extracomment>A link: asks the web site for the latest version</extracomment>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Invalid address of the update server: &quot;%1&quot;</source>
        <translation>Endereço do servidor de atualizações inválido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>ClearNoteDialog</name>
    <message>
        <source>Do you really want to proceed? The data cannot be recovered if you click Yes.</source>
        <translation>Deseja mesmo continuar? Se clicar em Sim, os dados não poderão ser recuperados.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Western</source>
        <comment>character set</comment>
        <translation>Ocidental</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>character set</comment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Symbol</source>
        <comment>character set</comment>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Mac</source>
        <comment>character set</comment>
        <translation>Mac</translation>
    </message>
    <message>
        <source>Japanese</source>
        <comment>character set</comment>
        <translation>Japonês</translation>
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
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <comment>character set</comment>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Greek</source>
        <comment>character set</comment>
        <translation>Grego</translation>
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
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <comment>character set</comment>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Baltic</source>
        <comment>character set</comment>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <comment>character set</comment>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Thai</source>
        <comment>character set</comment>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Central European</source>
        <comment>character set</comment>
        <translation>Europa Central</translation>
    </message>
    <message>
        <source>OEM/DOS</source>
        <comment>character set</comment>
        <translation>OEM/DOS</translation>
    </message>
    <message>
        <source>Font</source>
        <extracomment>The title of the font chooser</extracomment>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Sc&amp;ript:</source>
        <translation>&amp;Script:</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Riscado</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ublinhado</translation>
    </message>
    <message>
        <source>Choose the colour of the text</source>
        <translation>Escolher a cor do texto</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Cor:</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Sample</source>
        <extracomment>The box that shows the chosen font</extracomment>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Character set %1</source>
        <extracomment>A character set the program has no name for, by its number</extracomment>
        <translation>Conjunto de caracteres %1</translation>
    </message>
</context>
<context>
    <name>GlobalHotKeyPortal</name>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: there is no session bus.</source>
        <translation>Os atalhos só funcionam enquanto o Blotwick tem o foco: não há barramento de sessão.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: this desktop has no shortcut portal.</source>
        <translation>Os atalhos só funcionam enquanto o Blotwick tem o foco: este ambiente não tem portal de atalhos.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: its menu entry is not installed.</source>
        <translation>Os atalhos só funcionam enquanto o Blotwick tem o foco: a entrada de menu dele não está instalada.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop refused them.</source>
        <translation>Os atalhos só funcionam enquanto o Blotwick tem o foco: o ambiente os recusou.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: their binding was cancelled.</source>
        <translation>Os atalhos só funcionam enquanto o Blotwick tem o foco: a atribuição deles foi cancelada.</translation>
    </message>
    <message>
        <source>System Settings &gt; Shortcuts</source>
        <extracomment>The place in KDE Plasma&apos;s System Settings, as Plasma names it in this language.</extracomment>
        <translation>Configurações do sistema &gt; Atalhos</translation>
    </message>
    <message>
        <source>Settings &gt; Apps &gt; Blotwick</source>
        <extracomment>The place in GNOME&apos;s Settings, as GNOME names it in this language.</extracomment>
        <translation>Configurações &gt; Aplicativos &gt; Blotwick</translation>
    </message>
    <message>
        <source>the desktop&apos;s keyboard settings</source>
        <translation>configurações de teclado do ambiente</translation>
    </message>
    <message>
        <source>no key</source>
        <translation>nenhuma tecla</translation>
    </message>
    <message>
        <source>Desktop keys: %1 (set in %2).</source>
        <extracomment>%1 lists the hotkeys the desktop bound to other keys (&quot;show Ctrl+Alt+M&quot;), %2 is where they are set.</extracomment>
        <translation>Teclas do ambiente: %1 (definidas em %2).</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop did not answer.</source>
        <translation>Os atalhos só funcionam enquanto o Blotwick tem o foco: o ambiente não respondeu.</translation>
    </message>
    <message>
        <source>Hotkeys work only while Blotwick has the focus: the desktop ended their session.</source>
        <translation>Os atalhos só funcionam enquanto o Blotwick tem o foco: o ambiente encerrou a sessão deles.</translation>
    </message>
</context>
<context>
    <name>HotKeyEdit</name>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>Read timed out: no answer from %1 within %2 seconds</source>
        <translation>Tempo de leitura esgotado: sem resposta de %1 em %2 segundos</translation>
    </message>
</context>
<context>
    <name>NoteArea</name>
</context>
<context>
    <name>NoteFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>O texto excede a capacidade da nota</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura no fluxo</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação no fluxo</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Keyboard shortcut: Esc</source>
        <translation>Atalho de teclado: Esc</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Copy everything</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste at cursor</source>
        <translation>Colar no cursor</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete everything</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Show the note</source>
        <translation>Mostrar a nota</translation>
    </message>
    <message>
        <source>Hide the note</source>
        <translation>Ocultar a nota</translation>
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
        <translation>Bem-vindo ao Blotwick! Veja como ele funciona:

O Blotwick é um programa de notas rápidas que permite
guardar anotações de forma rápida e fácil com apenas
um clique do mouse.
Para abrir o menu, clique com o botão direito no
ícone do Blotwick.
Nesta nova versão, o visual mudou e recursos grandes
e pequenos foram adicionados ou corrigidos. A lista
completa está no histórico de versões em
http://www.blotwick.org.

Obrigado por usar o Blotwick!

Dica: para apagar este texto e começar a usar o
Blotwick, clique em
&quot;Excluir&quot;:

Dica: para ocultar o Blotwick, pressione Esc a
qualquer momento.


</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Blotwick remembering %1 characters.</source>
        <translation>Caracteres guardados pelo Blotwick: %1.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Blotwick - Options</source>
        <translation>Blotwick - Opções</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Minimize Blotwick to tray on start</source>
        <translation>Minimizar o Blotwick na bandeja ao iniciar</translation>
    </message>
    <message>
        <source>Place the cursor in Blotwicks window when shown</source>
        <translation>Colocar o ponteiro na janela ao exibi-la</translation>
    </message>
    <message>
        <source>Start on Windows startup</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Enable</source>
        <extracomment>Turns on the function it belongs to: start at log-on, or a hotkey</extracomment>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Disable</source>
        <extracomment>Turns off start at log-on</extracomment>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Look &amp;&amp; Feel</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Alterar fonte</translation>
    </message>
    <message>
        <source>Change background colour</source>
        <translation>Alterar cor de fundo</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Show Blotwick:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Hide Blotwick:</source>
        <translation>Ocultar:</translation>
    </message>
    <message>
        <source>The hotkeys allows you to show or hide Blotwick in other programs - even if Blotwick is minimized.</source>
        <translation>Os atalhos mostram ou ocultam o Blotwick em outros programas, mesmo minimizado.</translation>
    </message>
    <message>
        <source>Enable show hotkey</source>
        <translation>Ativar o atalho para mostrar</translation>
    </message>
    <message>
        <source>Enable hide hotkey</source>
        <translation>Ativar o atalho para ocultar</translation>
    </message>
    <message>
        <source>Start at log-on is on</source>
        <translation>A inicialização ao entrar está ativada</translation>
    </message>
    <message>
        <source>Start at log-on is off</source>
        <translation>A inicialização ao entrar está desativada</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Não é possível iniciar %1</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>StartUpEntry</name>
    <message>
        <source>Starting the program at log-on is not available on this system</source>
        <translation>Iniciar o programa ao entrar na sessão não está disponível neste sistema</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>Unable to delete %1</source>
        <translation>Não é possível excluir %1</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
</context>
</TS>
