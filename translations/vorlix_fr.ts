<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1 Arrows</source>
        <translation>Flèches de %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message numerus="yes">
        <source>Drawing of %n figure(s)</source>
        <translation>
            <numerusform>Dessin de %n figure</numerusform>
            <numerusform>Dessin de %n figures</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; figure %2: %3</source>
        <translation>%1 ; figure %2 : %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>vorlix: %1
Try 'vorlix --help'.
</source>
        <translation>vorlix : %1
« vorlix --help » liste les options.
</translation>
    </message>
    <message>
        <source>Usage: vorlix [OPTION]... [FILE]
Draws and animates geometric figures and offers two games that train eye and hand.

  FILE              open this figure file (*.vlx) once the window is up
  --last            reopen the set kept from the last run
  --history PATH    keep the training history in the SQLite database PATH
                    (by default ~/.local/share/Vorlix/history.sqlite)
  --no-history      record no training history
  --limit-flashing  let colours change at most three times a second;
                    the choice is kept for later runs
  -h, --help        show this help and exit
  -v, --version     show the version and exit

Qt's own options, such as -platform NAME, are accepted too.
In the window, F1 opens the help and a right-click the menu.
</source>
        <translation>Utilisation : vorlix [OPTION]... [FICHIER]
Dessine et anime des figures géométriques et propose deux jeux qui exercent l'œil et la main.

  FICHIER           ouvrir ce fichier de figures (*.vlx) dès que la fenêtre est là
  --last            rouvrir l'ensemble gardé lors de la dernière exécution
  --history CHEMIN  tenir l'historique d'entraînement dans la base SQLite CHEMIN
                    (par défaut ~/.local/share/Vorlix/history.sqlite)
  --no-history      n'enregistrer aucun historique d'entraînement
  --limit-flashing  ne changer les couleurs que trois fois par seconde au plus ;
                    ce choix est gardé pour les exécutions suivantes
  -h, --help        afficher cette aide et quitter
  -v, --version     afficher la version et quitter

Les options propres à Qt, comme -platform NOM, sont aussi acceptées.
Dans la fenêtre, F1 ouvre l'aide et un clic droit le menu.
</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>Figure Number</source>
        <translation>Numéro de la figure</translation>
    </message>
    <message>
        <source>The figure that the panel shows and edits: 1 to the count beside "of".</source>
        <translation>La figure que le panneau affiche et modifie : de 1 au nombre inscrit après « / ».</translation>
    </message>
    <message>
        <source>Figure Count</source>
        <translation>Nombre de figures</translation>
    </message>
    <message>
        <source>How many figures are drawn: 1 to 50 typed, 1 to 25 with the arrows.</source>
        <translation>Combien de figures sont dessinées : de 1 à 50 au clavier, de 1 à 25 avec les flèches.</translation>
    </message>
    <message>
        <source>Circle Size</source>
        <translation>Taille du cercle</translation>
    </message>
    <message>
        <source>The radius of the figure's circle in pixels; the arrows step by 25.</source>
        <translation>Le rayon du cercle de la figure, en pixels ; les flèches avancent de 25 en 25.</translation>
    </message>
    <message>
        <source>Pen Width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>The width of the figure's lines in pixels; 0 and 1 both draw one pixel.</source>
        <translation>L'épaisseur des lignes de la figure, en pixels ; 0 et 1 tracent tous deux un pixel.</translation>
    </message>
    <message>
        <source>Color Change Speed</source>
        <translation>Vitesse des couleurs</translation>
    </message>
    <message>
        <source>New random colours on every (N + 1)-th core tick; 0 keeps the colours. "Limit Flashing" in the window's menu keeps changes to three a second.</source>
        <translation>De nouvelles couleurs au hasard à chaque (N + 1)-ième battement ; 0 garde les couleurs. « Limiter le clignotement » dans le menu de la fenêtre s'en tient à trois changements par seconde.</translation>
    </message>
    <message>
        <source>Rotate Speed</source>
        <translation>Vitesse de rotation</translation>
    </message>
    <message>
        <source>Turns the figure 10 degrees on every (|N| + 1)-th core tick; negative turns it anticlockwise, 0 stops it upright.</source>
        <translation>Tourne la figure de 10 degrés à chaque (|N| + 1)-ième battement ; négatif la tourne dans le sens inverse des aiguilles d'une montre, 0 l'arrête droite.</translation>
    </message>
    <message>
        <source>Bounce Speed</source>
        <translation>Vitesse de rebond</translation>
    </message>
    <message>
        <source>Moves the figure one step on every (N + 1)-th core tick, bouncing off the edges; 0 puts it back in its corner.</source>
        <translation>Avance la figure d'un pas à chaque (N + 1)-ième battement, en rebondissant sur les bords ; 0 la remet dans son coin.</translation>
    </message>
    <message>
        <source>Spin Speed X</source>
        <translation>Vitesse de pivotement X</translation>
    </message>
    <message>
        <source>Spins the figure about its upright axis on every (|N| + 1)-th core tick; the sign gives the direction, 0 stops it facing you.</source>
        <translation>Fait pivoter la figure autour de son axe vertical à chaque (|N| + 1)-ième battement ; le signe donne le sens, 0 l'arrête face à vous.</translation>
    </message>
    <message>
        <source>Spin Speed Y</source>
        <translation>Vitesse de pivotement Y</translation>
    </message>
    <message>
        <source>Spins the figure about its level axis on every (|N| + 1)-th core tick; the sign gives the direction, 0 stops it facing you.</source>
        <translation>Fait pivoter la figure autour de son axe horizontal à chaque (|N| + 1)-ième battement ; le signe donne le sens, 0 l'arrête face à vous.</translation>
    </message>
    <message>
        <source>Core Speed</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>The core tick's period in milliseconds, shared by every animation: smaller is faster; the arrows step by 5.</source>
        <translation>La période du battement en millisecondes, commune à toutes les animations : plus petit va plus vite ; les flèches avancent de 5 en 5.</translation>
    </message>
    <message>
        <source>Visualization Speed</source>
        <translation>Vitesse de visualisation</translation>
    </message>
    <message>
        <source>Moves a dot along the hexagram on every (|N| + 1)-th core tick; the sign gives the direction, 0 stops it at the start.</source>
        <translation>Fait avancer un point le long de l'hexagramme à chaque (|N| + 1)-ième battement ; le signe donne le sens, 0 l'arrête au départ.</translation>
    </message>
    <message>
        <source>Game Report</source>
        <translation>Compte rendu du jeu</translation>
    </message>
    <message>
        <source>The games' results, the latest on top: each release's distance from its point in pixels.</source>
        <translation>Les résultats des jeux, le dernier en haut : la distance de chaque relâchement à son point, en pixels.</translation>
    </message>
    <message>
        <source>The nine-point figure: circle, triangle and hexagram. Only this figure offers the Accuracy Game and Force Training.</source>
        <translation>La figure à neuf points : cercle, triangle et hexagramme. Seule cette figure propose le jeu de précision et l'entraînement des forces.</translation>
    </message>
    <message>
        <source>The line figures Two, Three and Four. The two games need the Novastar figure.</source>
        <translation>Les figures de lignes Deux, Trois et Quatre. Les deux jeux demandent la figure Novastar.</translation>
    </message>
    <message>
        <source>The twelve-pointed figure. The two games need the Novastar figure.</source>
        <translation>La figure à douze pointes. Les deux jeux demandent la figure Novastar.</translation>
    </message>
    <message>
        <source>The five-pointed star. The two games need the Novastar figure.</source>
        <translation>L'étoile à cinq branches. Les deux jeux demandent la figure Novastar.</translation>
    </message>
    <message>
        <source>Force Training asks for the triangle's points 9, 3 and 6.</source>
        <translation>L'entraînement des forces demande les points 9, 3 et 6 du triangle.</translation>
    </message>
    <message>
        <source>Force Training asks for the hexagram's points 1, 4, 2, 8, 5 and 7.</source>
        <translation>L'entraînement des forces demande les points 1, 4, 2, 8, 5 et 7 de l'hexagramme.</translation>
    </message>
    <message>
        <source>Hides the panel so that the figures have the whole window; ends a running game.</source>
        <translation>Masque le panneau pour laisser toute la fenêtre aux figures ; termine un jeu en cours.</translation>
    </message>
    <message>
        <source>Moves the hexagram's six points into the diatonic layout.</source>
        <translation>Place les six points de l'hexagramme selon la disposition diatonique.</translation>
    </message>
    <message>
        <source>Draws the figure's circle.</source>
        <translation>Dessine le cercle de la figure.</translation>
    </message>
    <message>
        <source>Draws the triangle through points 9, 3 and 6.</source>
        <translation>Dessine le triangle passant par les points 9, 3 et 6.</translation>
    </message>
    <message>
        <source>Draws the six-pointed path through points 1, 4, 2, 8, 5, 7.</source>
        <translation>Dessine le tracé à six pointes passant par les points 1, 4, 2, 8, 5, 7.</translation>
    </message>
    <message>
        <source>Draws the twelve-pointed figure.</source>
        <translation>Dessine la figure à douze pointes.</translation>
    </message>
    <message>
        <source>Draws the line figure Two.</source>
        <translation>Dessine la figure de lignes Deux.</translation>
    </message>
    <message>
        <source>Draws the line figure Three.</source>
        <translation>Dessine la figure de lignes Trois.</translation>
    </message>
    <message>
        <source>Draws the line figure Four.</source>
        <translation>Dessine la figure de lignes Quatre.</translation>
    </message>
    <message>
        <source>Draws the five-pointed star.</source>
        <translation>Dessine l'étoile à cinq branches.</translation>
    </message>
    <message>
        <source>Writes the point numbers beside the figure.</source>
        <translation>Écrit les numéros des points à côté de la figure.</translation>
    </message>
    <message>
        <source>Writes the note names of the scale beside the figure.</source>
        <translation>Écrit le nom des notes de la gamme à côté de la figure.</translation>
    </message>
    <message>
        <source>Fills the figure's circle with white.</source>
        <translation>Remplit de blanc le cercle de la figure.</translation>
    </message>
    <message>
        <source>Draws the figure in the middle of the drawing area.</source>
        <translation>Dessine la figure au milieu de la zone de dessin.</translation>
    </message>
    <message>
        <source>Marks the point to aim at with a cross.</source>
        <translation>Marque d'une croix le point à viser.</translation>
    </message>
    <message>
        <source>Opens a figure file (Ctrl+O).</source>
        <translation>Ouvre un fichier de figures (Ctrl+O).</translation>
    </message>
    <message>
        <source>Saves the figures to a file (Ctrl+S).</source>
        <translation>Enregistre les figures dans un fichier (Ctrl+S).</translation>
    </message>
    <message>
        <source>Puts every setting back to its default: one plain figure.</source>
        <translation>Remet chaque réglage à sa valeur par défaut : une seule figure simple.</translation>
    </message>
    <message>
        <source>Starts or ends the Accuracy Game: release the mouse button right on each named point.</source>
        <translation>Lance ou termine le jeu de précision : relâchez le bouton de la souris juste sur chaque point demandé.</translation>
    </message>
    <message>
        <source>Starts or ends Force Training: the figure keeps changing while you aim at its points.</source>
        <translation>Lance ou termine l'entraînement des forces : la figure ne cesse de changer pendant que vous visez ses points.</translation>
    </message>
    <message>
        <source>Replaces the figures with 3 to 12 random ones (Enter), sized from half to all of Circle Size.</source>
        <translation>Remplace les figures par 3 à 12 figures au hasard (Entrée), de la moitié à la totalité de la taille du cercle.</translation>
    </message>
    <message>
        <source>Ends the program (Escape, Ctrl+Q).</source>
        <translation>Quitte le programme (Échap, Ctrl+Q).</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Calm Figure for the Games</source>
        <translation>Figure calme pour les jeux</translation>
    </message>
    <message>
        <source>Diatonic Hexagram</source>
        <translation>Hexagramme diatonique</translation>
    </message>
    <message>
        <source>Fifty Colours</source>
        <translation>Cinquante couleurs</translation>
    </message>
    <message>
        <source>Nine-Point Figure with Notes</source>
        <translation>Figure à neuf points avec les notes</translation>
    </message>
    <message>
        <source>Random Figures</source>
        <translation>Figures au hasard</translation>
    </message>
    <message>
        <source>Slow Pentacle</source>
        <translation>Pentacle lent</translation>
    </message>
    <message>
        <source>Spinning Hexagram with Dot</source>
        <translation>Hexagramme qui pivote, avec son point</translation>
    </message>
    <message>
        <source>Twelve Points and Evoligram</source>
        <translation>Douze pointes et évoligramme</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Novastar</source>
        <translation>Novastar</translation>
    </message>
    <message>
        <source>Be Here Now</source>
        <translation>Be Here Now</translation>
    </message>
    <message>
        <source>Evoligram</source>
        <translation>Évoligramme</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Pentacle</translation>
    </message>
    <message>
        <source>Accuracy Game</source>
        <translation>Jeu de précision</translation>
    </message>
    <message>
        <source>Force Training: Law of Three</source>
        <translation>Entraînement des forces : loi de trois</translation>
    </message>
    <message>
        <source>Force Training: Law of Octaves</source>
        <translation>Entraînement des forces : loi d'octave</translation>
    </message>
    <message>
        <source>Another program is using the training history; your series are kept aside and added once it is free.</source>
        <translation>Un autre programme utilise l'historique d'entraînement ; vos séries sont mises de côté et ajoutées dès qu'il sera libre.</translation>
    </message>
    <message>
        <source>Some series could not be written to the training history yet; they are kept aside and added once it can take them.</source>
        <translation>Certaines séries n'ont pas encore pu être écrites dans l'historique d'entraînement ; elles sont mises de côté et ajoutées dès qu'il pourra les recevoir.</translation>
    </message>
    <message>
        <source>Series that were kept aside are now in the training history.</source>
        <translation>Les séries mises de côté sont maintenant dans l'historique d'entraînement.</translation>
    </message>
    <message>
        <source>The training history was found damaged.</source>
        <translation>L'historique d'entraînement est endommagé.</translation>
    </message>
    <message>
        <source>The training history could not be written; the disk may be full.</source>
        <translation>L'historique d'entraînement n'a pas pu être écrit ; le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>The training history cannot take new series.</source>
        <translation>L'historique d'entraînement ne peut plus recevoir de séries.</translation>
    </message>
    <message>
        <source>Training history</source>
        <translation>Historique d'entraînement</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Vorlix could not open “%1”.</source>
        <translation>Vorlix n'a pas pu ouvrir « %1 ».</translation>
    </message>
    <message>
        <source>“%1” is not a Vorlix figure file.</source>
        <translation>« %1 » n'est pas un fichier de figures Vorlix.</translation>
    </message>
    <message>
        <source>The figures could not be saved as “%1”.</source>
        <translation>Les figures n'ont pas pu être enregistrées sous « %1 ».</translation>
    </message>
    <message>
        <source>Only the first %1 figures of "%2" are shown. The file holds %3 figures, and a set holds at most %1.</source>
        <translation>Seules les %1 premières figures de « %2 » sont affichées. Le fichier contient %3 figures, un ensemble en compte %1 au plus.</translation>
    </message>
    <message>
        <source>Save over "%1" and lose all but its first %2 figures? The file holds %3 figures and only the first %2 are open. Save As keeps the file whole.</source>
        <translation>Écraser « %1 » et perdre toutes ses figures sauf les %2 premières ? Le fichier contient %3 figures et seules les %2 premières sont ouvertes. « Enregistrer sous » garde le fichier entier.</translation>
    </message>
    <message>
        <source>Vorlix cannot keep your set for Reopen Last Set; reopening it may bring back an older set.</source>
        <translation>Vorlix ne peut pas garder votre ensemble pour « Rouvrir le dernier ensemble » ; le rouvrir peut ramener un ensemble plus ancien.</translation>
    </message>
    <message>
        <source>The set reopened may be old: Vorlix cannot keep your set for Reopen Last Set.</source>
        <translation>L'ensemble rouvert peut être ancien : Vorlix ne peut pas garder votre ensemble pour « Rouvrir le dernier ensemble ».</translation>
    </message>
    <message>
        <source>Cannot record to “%1”: %2.</source>
        <translation>Impossible d'enregistrer dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>la mémoire n'a pas suffi</translation>
    </message>
    <message>
        <source>the window shows no drawing to record</source>
        <translation>la fenêtre ne montre aucun dessin à enregistrer</translation>
    </message>
    <message>
        <source>Recording is not available: its encoding module or the FFmpeg libraries it needs are not installed.</source>
        <translation>L'enregistrement n'est pas disponible : son module d'encodage ou les bibliothèques FFmpeg dont il a besoin ne sont pas installés.</translation>
    </message>
    <message>
        <source>Recording is not available: the installed FFmpeg can write none of the formats.</source>
        <translation>L'enregistrement n'est pas disponible : le FFmpeg installé ne sait écrire aucun des formats.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”.</source>
        <translation>L'image n'a pas pu être enregistrée sous « %1 ».</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Record Animation</source>
        <translation>Enregistrer l'animation</translation>
    </message>
    <message>
        <source>Choosing the colours, frame %1 of %2</source>
        <translation>Choix des couleurs, image %1 sur %2</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Image %1 sur %2</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, encore %1 s environ</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>The animation was recorded into “%1”: %2, %3 s long.</source>
        <translation>L'animation a été enregistrée dans « %1 » : %2, %3 s.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>No file manager could show the folder of “%1”.</source>
        <translation>Aucun gestionnaire de fichiers n'a pu montrer le dossier de « %1 ».</translation>
    </message>
    <message>
        <source>WebM video (VP9, keeps colours)</source>
        <translation>Vidéo WebM (VP9, couleurs fidèles)</translation>
    </message>
    <message>
        <source>MP4 video (H.264, plays everywhere)</source>
        <translation>Vidéo MP4 (H.264, lisible partout)</translation>
    </message>
    <message>
        <source>GIF animation (plays everywhere)</source>
        <translation>Animation GIF (lisible partout)</translation>
    </message>
    <message>
        <source>APNG animation (lossless)</source>
        <translation>Animation APNG (sans perte)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Step %1:%2,%3-off by:%4</source>
        <translation>Étape %1 : (%2 ; %3), écart %4</translation>
    </message>
    <message>
        <source>Your overall off-by's:%1...</source>
        <translation>Total de vos écarts : %1…</translation>
    </message>
    <message>
        <source>F1 opens the help.
The menu button or a right-click
opens the menu.</source>
        <translation>F1 ouvre l'aide.
Le bouton de menu ou un clic droit
ouvre le menu.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Releases around each target point, with their mean as an arrow</source>
        <translation>Relâchements autour de chaque point visé, leur moyenne en flèche</translation>
    </message>
    <message>
        <source>Right (px)</source>
        <translation>À droite (px)</translation>
    </message>
    <message>
        <source>Below (px)</source>
        <translation>En dessous (px)</translation>
    </message>
    <message>
        <source>Target p&amp;oint:</source>
        <translation>&amp;Point visé :</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Affi&amp;cher :</translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Point %1 mean</source>
        <translation>Point %1, moyenne</translation>
    </message>
    <message>
        <source>All points</source>
        <translation>Tous les points</translation>
    </message>
    <message>
        <source>
%1 mean: %2, %3</source>
        <translation>
%1, moyenne : %2 ; %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Date and time played</source>
        <translation>Date et heure de la partie</translation>
    </message>
    <message>
        <source>Mean distance per target point (lower is better)</source>
        <translation>Distance moyenne par point visé (plus bas, c'est mieux)</translation>
    </message>
    <message>
        <source>Mean distance</source>
        <translation>Distance moyenne</translation>
    </message>
    <message>
        <source>Target point</source>
        <translation>Point visé</translation>
    </message>
    <message>
        <source>Distance off (px)</source>
        <translation>Écart (px)</translation>
    </message>
    <message>
        <source>diatonic</source>
        <translation>diatonique</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>régulière</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Total of each series (lower is better)</source>
        <translation>Total de chaque série (plus bas, c'est mieux)</translation>
    </message>
    <message>
        <source>Total (px)</source>
        <translation>Total (px)</translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation>Moyenne glissante</translation>
    </message>
    <message>
        <source>Best and mean total of each day (lower is better)</source>
        <translation>Meilleur total et total moyen de chaque jour (plus bas, c'est mieux)</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <translation>Meilleur du jour</translation>
    </message>
    <message>
        <source>Mean of the day</source>
        <translation>Moyenne du jour</translation>
    </message>
    <message>
        <source>Mean time per step (lower is better)</source>
        <translation>Temps moyen par étape (plus bas, c'est mieux)</translation>
    </message>
    <message>
        <source>Mean time per step</source>
        <translation>Temps moyen par étape</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>Speed and accuracy together (higher is better)</source>
        <translation>Vitesse et précision ensemble (plus haut, c'est mieux)</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Throughput (bits/s)</source>
        <translation>Débit (bits/s)</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Record personnel</translation>
    </message>
    <message>
        <source>no series the week before</source>
        <translation>aucune série la semaine précédente</translation>
    </message>
    <message>
        <source>the week before was perfect</source>
        <translation>la semaine précédente était parfaite</translation>
    </message>
    <message>
        <source>the same as the week before</source>
        <translation>comme la semaine précédente</translation>
    </message>
    <message>
        <source>%1 % better than the week before</source>
        <translation>%1 % de mieux que la semaine précédente</translation>
    </message>
    <message>
        <source>%1 % worse than the week before</source>
        <translation>%1 % de moins bien que la semaine précédente</translation>
    </message>
    <message>
        <source>%1: best %2 on %3; last 7 days %4, %5.</source>
        <translation>%1 : meilleur %2 le %3 ; 7 derniers jours %4, %5.</translation>
    </message>
    <message>
        <source>Time per step</source>
        <translation>Temps par étape</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points :</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Example</source>
        <translation>Ouvrir un exemple</translation>
    </message>
    <message>
        <source>Reopen Last Set</source>
        <translation>Rouvrir le dernier ensemble</translation>
    </message>
    <message>
        <source>Stop Training</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Force Training</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Stop Game</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Accuracy Game</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Figure Count</source>
        <translation>Nombre de figures</translation>
    </message>
    <message>
        <source>Circle Size</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Pen Width</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Color Change Speed</source>
        <translation>Vitesse des couleurs</translation>
    </message>
    <message>
        <source>Rotate Speed</source>
        <translation>Vitesse de rotation</translation>
    </message>
    <message>
        <source>Bounce Speed</source>
        <translation>Rebond</translation>
    </message>
    <message>
        <source>Visualization Speed</source>
        <translation>Vitesse de visualisation</translation>
    </message>
    <message>
        <source>Spin Speed X</source>
        <translation>Pivotement X</translation>
    </message>
    <message>
        <source>Spin Speed Y</source>
        <translation>Pivotement Y</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of upper point of the triangle</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le sommet du triangle</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of the third force, NITROGEN, the neutralizing principle...</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur la troisième force, l'AZOTE, le principe neutralisant…</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of lower right part of the triangle</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le coin inférieur droit du triangle</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of the first force, CARBON, the active principle...</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur la première force, le CARBONE, le principe actif…</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of lower left of the triangle</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le coin inférieur gauche du triangle</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of the second force, OXYGEN, the passive principle...</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur la deuxième force, l'OXYGÈNE, le principe passif…</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 1 of hexagram</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le point 1 de l'hexagramme</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 1 of inner-hexgram</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur le point 1 de l'hexagramme intérieur</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 4 of hexagram</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le point 4 de l'hexagramme</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 4 of inner-hexgram</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur le point 4 de l'hexagramme intérieur</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 2 of hexagram</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le point 2 de l'hexagramme</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 2 of inner-hexgram</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur le point 2 de l'hexagramme intérieur</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 8 of hexagram</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le point 8 de l'hexagramme</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 8 of inner-hexgram</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur le point 8 de l'hexagramme intérieur</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 5 of hexagram</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le point 5 de l'hexagramme</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 5 of inner-hexgram</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur le point 5 de l'hexagramme intérieur</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 7 of hexagram</source>
        <translation>Jeu de précision : maintenez le bouton et relâchez-le sur le point 7 de l'hexagramme</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 7 of inner-hexgram</source>
        <translation>Entraînement des forces : maintenez le bouton et relâchez-le sur le point 7 de l'hexagramme intérieur</translation>
    </message>
    <message>
        <source>Novastar</source>
        <translation>Novastar</translation>
    </message>
    <message>
        <source>Evoligram</source>
        <translation>Évoligramme</translation>
    </message>
    <message>
        <source>Be Here Now Diagram</source>
        <translation>Diagramme Be Here Now</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Pentacle</translation>
    </message>
    <message>
        <source>Diatonic</source>
        <translation>Diatonique</translation>
    </message>
    <message>
        <source>Circle (1)</source>
        <translation>Cercle (1)</translation>
    </message>
    <message>
        <source>Triangle (3)</source>
        <translation>Triangle (3)</translation>
    </message>
    <message>
        <source>Hexagram (6)</source>
        <translation>Hexagramme (6)</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Fond blanc</translation>
    </message>
    <message>
        <source>Law of Three</source>
        <translation>Loi de trois</translation>
    </message>
    <message>
        <source>Law of Octaves</source>
        <translation>Loi d'octave</translation>
    </message>
    <message>
        <source>Rotate Speed  (-/+)</source>
        <translation>Rotation  (-/+)</translation>
    </message>
    <message>
        <source>12 Pointed Figure (12)</source>
        <translation>Figure à 12 pointes (12)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Visualization Speed  (-/+)</source>
        <translation>Visualisation  (-/+)</translation>
    </message>
    <message>
        <source>Accuracy Game: Click on upper pt. of the triangle</source>
        <translation>Jeu de précision : cliquez sur le sommet du triangle</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Jedi Training</source>
        <translation>Entraînement Jedi</translation>
    </message>
    <message>
        <source>Hide Controls</source>
        <translation>Figures seules</translation>
    </message>
    <message>
        <source>Spin Speed  X,Y (+/-)</source>
        <translation>Pivotement  X,Y (+/-)</translation>
    </message>
    <message>
        <source>Randomizer</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Core Speed</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Two (2)</source>
        <translation>Deux (2)</translation>
    </message>
    <message>
        <source>Three (3)</source>
        <translation>Trois (3)</translation>
    </message>
    <message>
        <source>Four (4)</source>
        <translation>Quatre (4)</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Réticule</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Star (5)</source>
        <translation>Étoile (5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Figures that move, for eye and hand.</source>
        <translation>Des figures qui bougent, pour l'œil et la main.</translation>
    </message>
    <message>
        <source>Free software, GPL-3.0-or-later.</source>
        <translation>Logiciel libre, GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Choose a figure, set its speeds and watch it move; the two games ask you to release the mouse button right on a moving point. F1 opens the help, a right-click the menu.</source>
        <translation>Choisissez une figure, réglez ses vitesses et regardez-la bouger ; les deux jeux vous demandent de relâcher le bouton de la souris juste sur un point en mouvement. F1 ouvre l'aide, un clic droit le menu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vorlix Version 1.4</source>
        <translation>Vorlix version 1.4</translation>
    </message>
    <message>
        <source>Vorlix Files (*.vlx)</source>
        <translation>Fichiers Vorlix (*.vlx)</translation>
    </message>
    <message>
        <source>&amp;About Novastar...</source>
        <translation>&amp;À propos de Novastar…</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Open...</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Reopen Last Set</source>
        <translation>Rouvrir le dernier ensemble</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer l'image…</translation>
    </message>
    <message>
        <source>Record Animation…</source>
        <translation>Enregistrer l'animation…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l'image</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>&amp;Pause Animation</source>
        <translation>Mettre l'animation en &amp;pause</translation>
    </message>
    <message>
        <source>&amp;Limit Flashing</source>
        <translation>&amp;Limiter le clignotement</translation>
    </message>
    <message>
        <source>Training &amp;Statistics…</source>
        <translation>&amp;Statistiques d'entraînement…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>qt::HelpWindow</name>
    <message>
        <source>Vorlix Help</source>
        <translation>Aide de Vorlix</translation>
    </message>
</context>
<context>
    <name>qt::RecordSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> images par seconde</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>&amp;Duration:</source>
        <translation>&amp;Durée :</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Cadence d'images :</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>É&amp;chelle :</translation>
    </message>
</context>
<context>
    <name>qt::StatisticsWindow</name>
    <message>
        <source>The training statistics are not available: their module is not installed.</source>
        <translation>Les statistiques d’entraînement ne sont pas disponibles : leur module n’est pas installé.</translation>
    </message>
    <message>
        <source>Training Statistics</source>
        <translation>Statistiques d'entraînement</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Totaux</translation>
    </message>
    <message>
        <source>Per Da&amp;y</source>
        <translation>Par &amp;jour</translation>
    </message>
    <message>
        <source>T&amp;ime per Step</source>
        <translation>T&amp;emps par étape</translation>
    </message>
    <message>
        <source>Speed and Accu&amp;racy</source>
        <translation>Vitesse et p&amp;récision</translation>
    </message>
    <message>
        <source>Ai&amp;m</source>
        <translation>&amp;Visée</translation>
    </message>
    <message>
        <source>Per &amp;Point</source>
        <translation>Par &amp;point</translation>
    </message>
    <message>
        <source>Speed and accuracy together, higher is better: the effective throughput in bits per second after ISO 9241-9</source>
        <translation>Vitesse et précision ensemble, plus haut, c'est mieux : le débit effectif en bits par seconde selon ISO 9241-9</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>&amp;Supprimer…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>&amp;Vider l'historique…</translation>
    </message>
    <message>
        <source>Export &amp;Selected…</source>
        <translation>E&amp;xporter la sélection…</translation>
    </message>
    <message>
        <source>Export &amp;All…</source>
        <translation>&amp;Tout exporter…</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>As the latest series</source>
        <translation>Comme la dernière série</translation>
    </message>
    <message>
        <source>Only the series played with the figure's size and speeds of the latest series</source>
        <translation>Seulement les séries jouées avec la taille et les vitesses de la figure de la dernière série</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Jeu :</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté :</translation>
    </message>
    <message>
        <source>Include &amp;unfinished</source>
        <translation>Inclure les &amp;inachevées</translation>
    </message>
    <message>
        <source>Play the Accuracy Game or Force Training: each series you play appears here.</source>
        <translation>Jouez au jeu de précision ou à l'entraînement des forces : chaque série jouée apparaît ici.</translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n série</numerusform>
            <numerusform>%n séries</numerusform>
        </translation>
    </message>
    <message>
        <source>No finished series yet.</source>
        <translation>Aucune série terminée pour l'instant.</translation>
    </message>
    <message>
        <source>No series is selected.</source>
        <translation>Aucune série n'est sélectionnée.</translation>
    </message>
    <message>
        <source>Export Selected Series</source>
        <translation>Exporter les séries sélectionnées</translation>
    </message>
    <message>
        <source>Export All Series</source>
        <translation>Exporter toutes les séries</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The series could not be exported to “%1”.</source>
        <translation>Les séries n'ont pas pu être exportées vers « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected series from the training history? This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer la série sélectionnée de l'historique d'entraînement ? Impossible de revenir en arrière.</numerusform>
            <numerusform>Supprimer les %n séries sélectionnées de l'historique d'entraînement ? Impossible de revenir en arrière.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Series</source>
        <translation>Supprimer des séries</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Vider l'historique</translation>
    </message>
    <message>
        <source>Delete every series of every game from the training history? This cannot be undone.</source>
        <translation>Supprimer toutes les séries de tous les jeux de l'historique d'entraînement ? Impossible de revenir en arrière.</translation>
    </message>
    <message>
        <source>The training history could not be changed.</source>
        <translation>L'historique d'entraînement n'a pas pu être modifié.</translation>
    </message>
</context>
<context>
    <name>qt::WindowWidget</name>
    <message>
        <source>Control Panel</source>
        <translation>Panneau de réglages</translation>
    </message>
    <message>
        <source>Scroll the Control Panel</source>
        <translation>Faire défiler le panneau de réglages</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler « %1 »</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir « %1 »</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
</TS>
