<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1 Arrows</source>
        <translation>Pfeile für %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message numerus="yes">
        <source>Drawing of %n figure(s)</source>
        <translation>
            <numerusform>Zeichnung mit %n Figur</numerusform>
            <numerusform>Zeichnung mit %n Figuren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; figure %2: %3</source>
        <translation>%1; Figur %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>vorlix: %1
Try 'vorlix --help'.
</source>
        <translation>vorlix: %1
»vorlix --help« zeigt die Optionen.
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
        <translation>Aufruf: vorlix [OPTION]... [DATEI]
Zeichnet und bewegt geometrische Figuren und bietet zwei Spiele, die Auge und Hand üben.

  DATEI             diese Figurendatei (*.vlx) öffnen, sobald das Fenster da ist
  --last            den beim letzten Lauf bewahrten Satz wieder öffnen
  --history PFAD    den Trainingsverlauf in der SQLite-Datenbank PFAD führen
                    (sonst ~/.local/share/Vorlix/history.sqlite)
  --no-history      keinen Trainingsverlauf aufzeichnen
  --limit-flashing  Farben höchstens dreimal pro Sekunde wechseln lassen;
                    die Wahl gilt auch für spätere Läufe
  -h, --help        diese Hilfe zeigen und beenden
  -v, --version     die Version zeigen und beenden

Auch Qts eigene Optionen wie -platform NAME werden angenommen.
Im Fenster öffnet F1 die Hilfe und ein Rechtsklick das Menü.
</translation>
    </message>
</context>
<context>
    <name>ControlHelp</name>
    <message>
        <source>Figure Number</source>
        <translation>Figurnummer</translation>
    </message>
    <message>
        <source>The figure that the panel shows and edits: 1 to the count beside "of".</source>
        <translation>Die Figur, die das Bedienfeld zeigt und bearbeitet: 1 bis zur Anzahl hinter »/«.</translation>
    </message>
    <message>
        <source>Figure Count</source>
        <translation>Anzahl der Figuren</translation>
    </message>
    <message>
        <source>How many figures are drawn: 1 to 50 typed, 1 to 25 with the arrows.</source>
        <translation>Wie viele Figuren gezeichnet werden: 1 bis 50 eingetippt, 1 bis 25 mit den Pfeilen.</translation>
    </message>
    <message>
        <source>Circle Size</source>
        <translation>Kreisgröße</translation>
    </message>
    <message>
        <source>The radius of the figure's circle in pixels; the arrows step by 25.</source>
        <translation>Der Radius des Kreises der Figur in Pixeln; die Pfeile gehen in Schritten von 25.</translation>
    </message>
    <message>
        <source>Pen Width</source>
        <translation>Stiftbreite</translation>
    </message>
    <message>
        <source>The width of the figure's lines in pixels; 0 and 1 both draw one pixel.</source>
        <translation>Die Breite der Linien der Figur in Pixeln; 0 und 1 zeichnen beide ein Pixel breit.</translation>
    </message>
    <message>
        <source>Color Change Speed</source>
        <translation>Farbwechsel-Tempo</translation>
    </message>
    <message>
        <source>New random colours on every (N + 1)-th core tick; 0 keeps the colours. "Limit Flashing" in the window's menu keeps changes to three a second.</source>
        <translation>Neue Zufallsfarben bei jedem (N + 1)-ten Grundtakt; 0 behält die Farben. »Blinken begrenzen« im Menü des Fensters lässt höchstens drei Wechsel pro Sekunde zu.</translation>
    </message>
    <message>
        <source>Rotate Speed</source>
        <translation>Drehtempo</translation>
    </message>
    <message>
        <source>Turns the figure 10 degrees on every (|N| + 1)-th core tick; negative turns it anticlockwise, 0 stops it upright.</source>
        <translation>Dreht die Figur bei jedem (|N| + 1)-ten Grundtakt um 10 Grad; negativ dreht sie gegen den Uhrzeigersinn, 0 hält sie aufrecht an.</translation>
    </message>
    <message>
        <source>Bounce Speed</source>
        <translation>Hüpftempo</translation>
    </message>
    <message>
        <source>Moves the figure one step on every (N + 1)-th core tick, bouncing off the edges; 0 puts it back in its corner.</source>
        <translation>Bewegt die Figur bei jedem (N + 1)-ten Grundtakt einen Schritt weiter, abprallend an den Rändern; 0 setzt sie in ihre Ecke zurück.</translation>
    </message>
    <message>
        <source>Spin Speed X</source>
        <translation>Wendetempo X</translation>
    </message>
    <message>
        <source>Spins the figure about its upright axis on every (|N| + 1)-th core tick; the sign gives the direction, 0 stops it facing you.</source>
        <translation>Wendet die Figur bei jedem (|N| + 1)-ten Grundtakt um ihre senkrechte Achse; das Vorzeichen gibt die Richtung, 0 hält sie Ihnen zugewandt an.</translation>
    </message>
    <message>
        <source>Spin Speed Y</source>
        <translation>Wendetempo Y</translation>
    </message>
    <message>
        <source>Spins the figure about its level axis on every (|N| + 1)-th core tick; the sign gives the direction, 0 stops it facing you.</source>
        <translation>Wendet die Figur bei jedem (|N| + 1)-ten Grundtakt um ihre waagerechte Achse; das Vorzeichen gibt die Richtung, 0 hält sie Ihnen zugewandt an.</translation>
    </message>
    <message>
        <source>Core Speed</source>
        <translation>Grundtakt</translation>
    </message>
    <message>
        <source>The core tick's period in milliseconds, shared by every animation: smaller is faster; the arrows step by 5.</source>
        <translation>Die Dauer des Grundtakts in Millisekunden, für jede Bewegung derselbe: kleiner ist schneller; die Pfeile gehen in Schritten von 5.</translation>
    </message>
    <message>
        <source>Visualization Speed</source>
        <translation>Visualisierungstempo</translation>
    </message>
    <message>
        <source>Moves a dot along the hexagram on every (|N| + 1)-th core tick; the sign gives the direction, 0 stops it at the start.</source>
        <translation>Bewegt einen Punkt bei jedem (|N| + 1)-ten Grundtakt das Hexagramm entlang; das Vorzeichen gibt die Richtung, 0 hält ihn am Anfang an.</translation>
    </message>
    <message>
        <source>Game Report</source>
        <translation>Spielbericht</translation>
    </message>
    <message>
        <source>The games' results, the latest on top: each release's distance from its point in pixels.</source>
        <translation>Die Ergebnisse der Spiele, das neueste oben: wie weit jedes Loslassen in Pixeln von seinem Punkt entfernt war.</translation>
    </message>
    <message>
        <source>The nine-point figure: circle, triangle and hexagram. Only this figure offers the Accuracy Game and Force Training.</source>
        <translation>Die Neun-Punkte-Figur: Kreis, Dreieck und Hexagramm. Nur diese Figur bietet das Zielspiel und das Kräftetraining.</translation>
    </message>
    <message>
        <source>The line figures Two, Three and Four. The two games need the Novastar figure.</source>
        <translation>Die Linienfiguren Zwei, Drei und Vier. Die beiden Spiele brauchen die Figur Novastar.</translation>
    </message>
    <message>
        <source>The twelve-pointed figure. The two games need the Novastar figure.</source>
        <translation>Die zwölfzackige Figur. Die beiden Spiele brauchen die Figur Novastar.</translation>
    </message>
    <message>
        <source>The five-pointed star. The two games need the Novastar figure.</source>
        <translation>Der fünfzackige Stern. Die beiden Spiele brauchen die Figur Novastar.</translation>
    </message>
    <message>
        <source>Force Training asks for the triangle's points 9, 3 and 6.</source>
        <translation>Das Kräftetraining fragt nach den Punkten 9, 3 und 6 des Dreiecks.</translation>
    </message>
    <message>
        <source>Force Training asks for the hexagram's points 1, 4, 2, 8, 5 and 7.</source>
        <translation>Das Kräftetraining fragt nach den Punkten 1, 4, 2, 8, 5 und 7 des Hexagramms.</translation>
    </message>
    <message>
        <source>Hides the panel so that the figures have the whole window; ends a running game.</source>
        <translation>Blendet das Bedienfeld aus, damit die Figuren das ganze Fenster haben; beendet ein laufendes Spiel.</translation>
    </message>
    <message>
        <source>Moves the hexagram's six points into the diatonic layout.</source>
        <translation>Legt die sechs Punkte des Hexagramms diatonisch an.</translation>
    </message>
    <message>
        <source>Draws the figure's circle.</source>
        <translation>Zeichnet den Kreis der Figur.</translation>
    </message>
    <message>
        <source>Draws the triangle through points 9, 3 and 6.</source>
        <translation>Zeichnet das Dreieck durch die Punkte 9, 3 und 6.</translation>
    </message>
    <message>
        <source>Draws the six-pointed path through points 1, 4, 2, 8, 5, 7.</source>
        <translation>Zeichnet den sechszackigen Weg durch die Punkte 1, 4, 2, 8, 5, 7.</translation>
    </message>
    <message>
        <source>Draws the twelve-pointed figure.</source>
        <translation>Zeichnet die zwölfzackige Figur.</translation>
    </message>
    <message>
        <source>Draws the line figure Two.</source>
        <translation>Zeichnet die Linienfigur Zwei.</translation>
    </message>
    <message>
        <source>Draws the line figure Three.</source>
        <translation>Zeichnet die Linienfigur Drei.</translation>
    </message>
    <message>
        <source>Draws the line figure Four.</source>
        <translation>Zeichnet die Linienfigur Vier.</translation>
    </message>
    <message>
        <source>Draws the five-pointed star.</source>
        <translation>Zeichnet den fünfzackigen Stern.</translation>
    </message>
    <message>
        <source>Writes the point numbers beside the figure.</source>
        <translation>Schreibt die Nummern der Punkte neben die Figur.</translation>
    </message>
    <message>
        <source>Writes the note names of the scale beside the figure.</source>
        <translation>Schreibt die Notennamen der Tonleiter neben die Figur.</translation>
    </message>
    <message>
        <source>Fills the figure's circle with white.</source>
        <translation>Füllt den Kreis der Figur weiß.</translation>
    </message>
    <message>
        <source>Draws the figure in the middle of the drawing area.</source>
        <translation>Zeichnet die Figur in der Mitte der Zeichenfläche.</translation>
    </message>
    <message>
        <source>Marks the point to aim at with a cross.</source>
        <translation>Markiert den Zielpunkt mit einem Kreuz.</translation>
    </message>
    <message>
        <source>Opens a figure file (Ctrl+O).</source>
        <translation>Öffnet eine Figurendatei (Strg+O).</translation>
    </message>
    <message>
        <source>Saves the figures to a file (Ctrl+S).</source>
        <translation>Speichert die Figuren in einer Datei (Strg+S).</translation>
    </message>
    <message>
        <source>Puts every setting back to its default: one plain figure.</source>
        <translation>Setzt jede Einstellung auf ihren Standard zurück: eine schlichte Figur.</translation>
    </message>
    <message>
        <source>Starts or ends the Accuracy Game: release the mouse button right on each named point.</source>
        <translation>Startet oder beendet das Zielspiel: Lassen Sie die Maustaste genau über jedem genannten Punkt los.</translation>
    </message>
    <message>
        <source>Starts or ends Force Training: the figure keeps changing while you aim at its points.</source>
        <translation>Startet oder beendet das Kräftetraining: Die Figur ändert sich laufend, während Sie auf ihre Punkte zielen.</translation>
    </message>
    <message>
        <source>Replaces the figures with 3 to 12 random ones (Enter), sized from half to all of Circle Size.</source>
        <translation>Ersetzt die Figuren durch 3 bis 12 zufällige (Eingabetaste), halb bis ganz so groß wie die Kreisgröße.</translation>
    </message>
    <message>
        <source>Ends the program (Escape, Ctrl+Q).</source>
        <translation>Beendet das Programm (Esc, Strg+Q).</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Calm Figure for the Games</source>
        <translation>Ruhige Figur für die Spiele</translation>
    </message>
    <message>
        <source>Diatonic Hexagram</source>
        <translation>Diatonisches Hexagramm</translation>
    </message>
    <message>
        <source>Fifty Colours</source>
        <translation>Fünfzig Farben</translation>
    </message>
    <message>
        <source>Nine-Point Figure with Notes</source>
        <translation>Neun-Punkte-Figur mit Noten</translation>
    </message>
    <message>
        <source>Random Figures</source>
        <translation>Zufällige Figuren</translation>
    </message>
    <message>
        <source>Slow Pentacle</source>
        <translation>Langsames Pentakel</translation>
    </message>
    <message>
        <source>Spinning Hexagram with Dot</source>
        <translation>Wendendes Hexagramm mit Punkt</translation>
    </message>
    <message>
        <source>Twelve Points and Evoligram</source>
        <translation>Zwölf Zacken und Evoligramm</translation>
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
        <translation>Evoligramm</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Pentakel</translation>
    </message>
    <message>
        <source>Accuracy Game</source>
        <translation>Zielspiel</translation>
    </message>
    <message>
        <source>Force Training: Law of Three</source>
        <translation>Kräftetraining: Gesetz der Drei</translation>
    </message>
    <message>
        <source>Force Training: Law of Octaves</source>
        <translation>Kräftetraining: Oktavengesetz</translation>
    </message>
    <message>
        <source>Another program is using the training history; your series are kept aside and added once it is free.</source>
        <translation>Ein anderes Programm benutzt den Trainingsverlauf; Ihre Serien werden beiseitegelegt und eingetragen, sobald er frei ist.</translation>
    </message>
    <message>
        <source>Some series could not be written to the training history yet; they are kept aside and added once it can take them.</source>
        <translation>Einige Serien konnten noch nicht in den Trainingsverlauf geschrieben werden; sie werden beiseitegelegt und eingetragen, sobald er sie aufnehmen kann.</translation>
    </message>
    <message>
        <source>Series that were kept aside are now in the training history.</source>
        <translation>Beiseitegelegte Serien stehen jetzt im Trainingsverlauf.</translation>
    </message>
    <message>
        <source>The training history was found damaged.</source>
        <translation>Der Trainingsverlauf ist beschädigt.</translation>
    </message>
    <message>
        <source>The training history could not be written; the disk may be full.</source>
        <translation>Der Trainingsverlauf konnte nicht geschrieben werden; vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>The training history cannot take new series.</source>
        <translation>Der Trainingsverlauf kann keine neuen Serien aufnehmen.</translation>
    </message>
    <message>
        <source>Training history</source>
        <translation>Trainingsverlauf</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Vorlix could not open “%1”.</source>
        <translation>Vorlix konnte »%1« nicht öffnen.</translation>
    </message>
    <message>
        <source>“%1” is not a Vorlix figure file.</source>
        <translation>»%1« ist keine Figurendatei von Vorlix.</translation>
    </message>
    <message>
        <source>The figures could not be saved as “%1”.</source>
        <translation>Die Figuren konnten nicht als »%1« gespeichert werden.</translation>
    </message>
    <message>
        <source>Only the first %1 figures of "%2" are shown. The file holds %3 figures, and a set holds at most %1.</source>
        <translation>Nur die ersten %1 Figuren aus »%2« werden gezeigt. Die Datei enthält %3 Figuren, ein Satz höchstens %1.</translation>
    </message>
    <message>
        <source>Save over "%1" and lose all but its first %2 figures? The file holds %3 figures and only the first %2 are open. Save As keeps the file whole.</source>
        <translation>»%1« überschreiben und alle Figuren außer den ersten %2 verlieren? Die Datei enthält %3 Figuren, geöffnet sind nur die ersten %2. »Speichern unter« lässt die Datei vollständig.</translation>
    </message>
    <message>
        <source>Vorlix cannot keep your set for Reopen Last Set; reopening it may bring back an older set.</source>
        <translation>Vorlix kann Ihren Satz nicht für »Letzten Satz wieder öffnen« bewahren; dabei kann ein älterer Satz zurückkommen.</translation>
    </message>
    <message>
        <source>The set reopened may be old: Vorlix cannot keep your set for Reopen Last Set.</source>
        <translation>Der wieder geöffnete Satz kann veraltet sein: Vorlix kann Ihren Satz nicht für »Letzten Satz wieder öffnen« bewahren.</translation>
    </message>
    <message>
        <source>Cannot record to “%1”: %2.</source>
        <translation>Aufnahme nach »%1« nicht möglich: %2.</translation>
    </message>
    <message>
        <source>there was not enough memory</source>
        <translation>Der Speicher reichte nicht</translation>
    </message>
    <message>
        <source>the window shows no drawing to record</source>
        <translation>Das Fenster zeigt keine Zeichnung, die sich aufnehmen ließe</translation>
    </message>
    <message>
        <source>Recording is not available: its encoding module or the FFmpeg libraries it needs are not installed.</source>
        <translation>Aufnehmen ist nicht möglich: Das Kodiermodul oder die FFmpeg-Bibliotheken, die es braucht, sind nicht installiert.</translation>
    </message>
    <message>
        <source>Recording is not available: the installed FFmpeg can write none of the formats.</source>
        <translation>Aufnehmen ist nicht möglich: Das installierte FFmpeg kann keines der Formate schreiben.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as “%1”.</source>
        <translation>Das Bild konnte nicht als »%1« gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Record Animation</source>
        <translation>Animation aufnehmen</translation>
    </message>
    <message>
        <source>Choosing the colours, frame %1 of %2</source>
        <translation>Farben werden gewählt, Bild %1 von %2</translation>
    </message>
    <message>
        <source>Frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, noch etwa %1 s</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <source>The animation was recorded into “%1”: %2, %3 s long.</source>
        <translation>Die Animation wurde in »%1« aufgenommen: %2, %3 s lang.</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>No file manager could show the folder of “%1”.</source>
        <translation>Kein Dateimanager konnte den Ordner von »%1« zeigen.</translation>
    </message>
    <message>
        <source>WebM video (VP9, keeps colours)</source>
        <translation>WebM-Video (VP9, farbgetreu)</translation>
    </message>
    <message>
        <source>MP4 video (H.264, plays everywhere)</source>
        <translation>MP4-Video (H.264, läuft überall)</translation>
    </message>
    <message>
        <source>GIF animation (plays everywhere)</source>
        <translation>GIF-Animation (läuft überall)</translation>
    </message>
    <message>
        <source>APNG animation (lossless)</source>
        <translation>APNG-Animation (verlustfrei)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Step %1:%2,%3-off by:%4</source>
        <translation>Schritt %1: (%2; %3), Abstand %4</translation>
    </message>
    <message>
        <source>Your overall off-by's:%1...</source>
        <translation>Ihre Abstände gesamt: %1 …</translation>
    </message>
    <message>
        <source>F1 opens the help.
The menu button or a right-click
opens the menu.</source>
        <translation>F1 öffnet die Hilfe.
Der Menüknopf oder ein Rechtsklick
öffnet das Menü.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Releases around each target point, with their mean as an arrow</source>
        <translation>Loslassen um jeden Zielpunkt, ihr Mittel als Pfeil</translation>
    </message>
    <message>
        <source>Right (px)</source>
        <translation>Rechts (px)</translation>
    </message>
    <message>
        <source>Below (px)</source>
        <translation>Unten (px)</translation>
    </message>
    <message>
        <source>Target p&amp;oint:</source>
        <translation>Ziel&amp;punkt:</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>Point %1 mean</source>
        <translation>Punkt %1, Mittel</translation>
    </message>
    <message>
        <source>All points</source>
        <translation>Alle Punkte</translation>
    </message>
    <message>
        <source>
%1 mean: %2, %3</source>
        <translation>
%1, Mittel: %2; %3</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Date and time played</source>
        <translation>Datum und Uhrzeit des Spiels</translation>
    </message>
    <message>
        <source>Mean distance per target point (lower is better)</source>
        <translation>Mittlerer Abstand je Zielpunkt (weniger ist besser)</translation>
    </message>
    <message>
        <source>Mean distance</source>
        <translation>Mittlerer Abstand</translation>
    </message>
    <message>
        <source>Target point</source>
        <translation>Zielpunkt</translation>
    </message>
    <message>
        <source>Distance off (px)</source>
        <translation>Abstand (px)</translation>
    </message>
    <message>
        <source>diatonic</source>
        <translation>diatonisch</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>regelmäßig</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet am</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zu Ende gespielt</translation>
    </message>
    <message>
        <source>Total of each series (lower is better)</source>
        <translation>Summe jeder Serie (weniger ist besser)</translation>
    </message>
    <message>
        <source>Total (px)</source>
        <translation>Summe (px)</translation>
    </message>
    <message>
        <source>Moving average</source>
        <translation>Gleitender Mittelwert</translation>
    </message>
    <message>
        <source>Best and mean total of each day (lower is better)</source>
        <translation>Beste und mittlere Summe jedes Tages (weniger ist besser)</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <translation>Bestwert des Tages</translation>
    </message>
    <message>
        <source>Mean of the day</source>
        <translation>Mittel des Tages</translation>
    </message>
    <message>
        <source>Mean time per step (lower is better)</source>
        <translation>Mittlere Zeit je Schritt (weniger ist besser)</translation>
    </message>
    <message>
        <source>Mean time per step</source>
        <translation>Mittlere Zeit je Schritt</translation>
    </message>
    <message>
        <source>Time (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>Speed and accuracy together (higher is better)</source>
        <translation>Tempo und Genauigkeit zusammen (mehr ist besser)</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Durchsatz</translation>
    </message>
    <message>
        <source>Throughput (bits/s)</source>
        <translation>Durchsatz (Bit/s)</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Persönlicher Bestwert</translation>
    </message>
    <message>
        <source>no series the week before</source>
        <translation>keine Serie in der Woche davor</translation>
    </message>
    <message>
        <source>the week before was perfect</source>
        <translation>die Woche davor war fehlerlos</translation>
    </message>
    <message>
        <source>the same as the week before</source>
        <translation>gleich wie die Woche davor</translation>
    </message>
    <message>
        <source>%1 % better than the week before</source>
        <translation>%1 % besser als die Woche davor</translation>
    </message>
    <message>
        <source>%1 % worse than the week before</source>
        <translation>%1 % schlechter als die Woche davor</translation>
    </message>
    <message>
        <source>%1: best %2 on %3; last 7 days %4, %5.</source>
        <translation>%1: am besten %2 am %3; letzte 7 Tage %4, %5.</translation>
    </message>
    <message>
        <source>Time per step</source>
        <translation>Zeit je Schritt</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Example</source>
        <translation>Beispiel öffnen</translation>
    </message>
    <message>
        <source>Reopen Last Set</source>
        <translation>Letzten Satz wieder öffnen</translation>
    </message>
    <message>
        <source>Stop Training</source>
        <translation>Training beenden</translation>
    </message>
    <message>
        <source>Force Training</source>
        <translation>Kräftetraining</translation>
    </message>
    <message>
        <source>Stop Game</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <source>Accuracy Game</source>
        <translation>Zielspiel</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Figure Count</source>
        <translation>Anzahl der Figuren</translation>
    </message>
    <message>
        <source>Circle Size</source>
        <translation>Kreisgröße</translation>
    </message>
    <message>
        <source>Pen Width</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Color Change Speed</source>
        <translation>Farbwechsel-Tempo</translation>
    </message>
    <message>
        <source>Rotate Speed</source>
        <translation>Drehtempo</translation>
    </message>
    <message>
        <source>Bounce Speed</source>
        <translation>Hüpfen</translation>
    </message>
    <message>
        <source>Visualization Speed</source>
        <translation>Visualisierungstempo</translation>
    </message>
    <message>
        <source>Spin Speed X</source>
        <translation>Wendetempo X</translation>
    </message>
    <message>
        <source>Spin Speed Y</source>
        <translation>Wendetempo Y</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of upper point of the triangle</source>
        <translation>Zielspiel: Maustaste halten und über dem oberen Punkt des Dreiecks loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of the third force, NITROGEN, the neutralizing principle...</source>
        <translation>Kräftetraining: Maustaste halten und über der dritten Kraft loslassen, STICKSTOFF, dem neutralisierenden Prinzip …</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of lower right part of the triangle</source>
        <translation>Zielspiel: Maustaste halten und über dem unteren rechten Punkt des Dreiecks loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of the first force, CARBON, the active principle...</source>
        <translation>Kräftetraining: Maustaste halten und über der ersten Kraft loslassen, KOHLENSTOFF, dem aktiven Prinzip …</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of lower left of the triangle</source>
        <translation>Zielspiel: Maustaste halten und über dem unteren linken Punkt des Dreiecks loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of the second force, OXYGEN, the passive principle...</source>
        <translation>Kräftetraining: Maustaste halten und über der zweiten Kraft loslassen, SAUERSTOFF, dem passiven Prinzip …</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 1 of hexagram</source>
        <translation>Zielspiel: Maustaste halten und über Punkt 1 des Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 1 of inner-hexgram</source>
        <translation>Kräftetraining: Maustaste halten und über Punkt 1 des inneren Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 4 of hexagram</source>
        <translation>Zielspiel: Maustaste halten und über Punkt 4 des Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 4 of inner-hexgram</source>
        <translation>Kräftetraining: Maustaste halten und über Punkt 4 des inneren Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 2 of hexagram</source>
        <translation>Zielspiel: Maustaste halten und über Punkt 2 des Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 2 of inner-hexgram</source>
        <translation>Kräftetraining: Maustaste halten und über Punkt 2 des inneren Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 8 of hexagram</source>
        <translation>Zielspiel: Maustaste halten und über Punkt 8 des Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 8 of inner-hexgram</source>
        <translation>Kräftetraining: Maustaste halten und über Punkt 8 des inneren Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 5 of hexagram</source>
        <translation>Zielspiel: Maustaste halten und über Punkt 5 des Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 5 of inner-hexgram</source>
        <translation>Kräftetraining: Maustaste halten und über Punkt 5 des inneren Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Accuracy Game: Hold button down and release when on top of 7 of hexagram</source>
        <translation>Zielspiel: Maustaste halten und über Punkt 7 des Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Force Training: Try to Hold button down and release when on top of 7 of inner-hexgram</source>
        <translation>Kräftetraining: Maustaste halten und über Punkt 7 des inneren Hexagramms loslassen</translation>
    </message>
    <message>
        <source>Novastar</source>
        <translation>Novastar</translation>
    </message>
    <message>
        <source>Evoligram</source>
        <translation>Evoligramm</translation>
    </message>
    <message>
        <source>Be Here Now Diagram</source>
        <translation>Be-Here-Now-Diagramm</translation>
    </message>
    <message>
        <source>Pentacle</source>
        <translation>Pentakel</translation>
    </message>
    <message>
        <source>Diatonic</source>
        <translation>Diatonisch</translation>
    </message>
    <message>
        <source>Circle (1)</source>
        <translation>Kreis (1)</translation>
    </message>
    <message>
        <source>Triangle (3)</source>
        <translation>Dreieck (3)</translation>
    </message>
    <message>
        <source>Hexagram (6)</source>
        <translation>Hexagramm (6)</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>White Background</source>
        <translation>Weißer Grund</translation>
    </message>
    <message>
        <source>Law of Three</source>
        <translation>Gesetz der Drei</translation>
    </message>
    <message>
        <source>Law of Octaves</source>
        <translation>Oktavengesetz</translation>
    </message>
    <message>
        <source>Rotate Speed  (-/+)</source>
        <translation>Drehen  (-/+)</translation>
    </message>
    <message>
        <source>12 Pointed Figure (12)</source>
        <translation>Zwölfzackige Figur (12)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Visualization Speed  (-/+)</source>
        <translation>Visualisierung  (-/+)</translation>
    </message>
    <message>
        <source>Accuracy Game: Click on upper pt. of the triangle</source>
        <translation>Zielspiel: Klicken Sie auf den oberen Punkt des Dreiecks</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Jedi Training</source>
        <translation>Jedi-Training</translation>
    </message>
    <message>
        <source>Hide Controls</source>
        <translation>Nur Figuren</translation>
    </message>
    <message>
        <source>Spin Speed  X,Y (+/-)</source>
        <translation>Wendetempo  X,Y (+/-)</translation>
    </message>
    <message>
        <source>Randomizer</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Core Speed</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Two (2)</source>
        <translation>Zwei (2)</translation>
    </message>
    <message>
        <source>Three (3)</source>
        <translation>Drei (3)</translation>
    </message>
    <message>
        <source>Four (4)</source>
        <translation>Vier (4)</translation>
    </message>
    <message>
        <source>Crosshair</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Star (5)</source>
        <translation>Stern (5)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Figures that move, for eye and hand.</source>
        <translation>Figuren in Bewegung, für Auge und Hand.</translation>
    </message>
    <message>
        <source>Free software, GPL-3.0-or-later.</source>
        <translation>Freie Software, GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Choose a figure, set its speeds and watch it move; the two games ask you to release the mouse button right on a moving point. F1 opens the help, a right-click the menu.</source>
        <translation>Wählen Sie eine Figur, stellen Sie ihr Tempo ein und sehen Sie ihr zu; die beiden Spiele verlangen, die Maustaste genau über einem bewegten Punkt loszulassen. F1 öffnet die Hilfe, ein Rechtsklick das Menü.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vorlix Version 1.4</source>
        <translation>Vorlix Version 1.4</translation>
    </message>
    <message>
        <source>Vorlix Files (*.vlx)</source>
        <translation>Vorlix-Dateien (*.vlx)</translation>
    </message>
    <message>
        <source>&amp;About Novastar...</source>
        <translation>&amp;Über Novastar …</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Reopen Last Set</source>
        <translation>Letzten Satz wieder öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Record Animation…</source>
        <translation>Animation aufnehmen …</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>&amp;Pause Animation</source>
        <translation>Animation an&amp;halten</translation>
    </message>
    <message>
        <source>&amp;Limit Flashing</source>
        <translation>&amp;Blinken begrenzen</translation>
    </message>
    <message>
        <source>Training &amp;Statistics…</source>
        <translation>Trainings&amp;statistik …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>qt::HelpWindow</name>
    <message>
        <source>Vorlix Help</source>
        <translation>Hilfe zu Vorlix</translation>
    </message>
</context>
<context>
    <name>qt::RecordSettingsDialog</name>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source> frames a second</source>
        <translation> Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Aufnehmen …</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Duration:</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>Bild&amp;rate:</translation>
    </message>
    <message>
        <source>&amp;Scale:</source>
        <translation>&amp;Maßstab:</translation>
    </message>
</context>
<context>
    <name>qt::StatisticsWindow</name>
    <message>
        <source>The training statistics are not available: their module is not installed.</source>
        <translation>Die Trainingsstatistik ist nicht verfügbar: ihr Modul ist nicht installiert.</translation>
    </message>
    <message>
        <source>Training Statistics</source>
        <translation>Trainingsstatistik</translation>
    </message>
    <message>
        <source>&amp;Totals</source>
        <translation>&amp;Summen</translation>
    </message>
    <message>
        <source>Per Da&amp;y</source>
        <translation>Pro &amp;Tag</translation>
    </message>
    <message>
        <source>T&amp;ime per Step</source>
        <translation>&amp;Zeit je Schritt</translation>
    </message>
    <message>
        <source>Speed and Accu&amp;racy</source>
        <translation>Tempo und &amp;Genauigkeit</translation>
    </message>
    <message>
        <source>Ai&amp;m</source>
        <translation>Zie&amp;len</translation>
    </message>
    <message>
        <source>Per &amp;Point</source>
        <translation>Pro &amp;Punkt</translation>
    </message>
    <message>
        <source>Speed and accuracy together, higher is better: the effective throughput in bits per second after ISO 9241-9</source>
        <translation>Tempo und Genauigkeit zusammen, mehr ist besser: der effektive Durchsatz in Bit pro Sekunde nach ISO 9241-9</translation>
    </message>
    <message>
        <source>D&amp;elete…</source>
        <translation>&amp;Löschen …</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>&amp;Verlauf leeren …</translation>
    </message>
    <message>
        <source>Export &amp;Selected…</source>
        <translation>&amp;Auswahl exportieren …</translation>
    </message>
    <message>
        <source>Export &amp;All…</source>
        <translation>Alles e&amp;xportieren …</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Jede</translation>
    </message>
    <message>
        <source>As the latest series</source>
        <translation>Wie die letzte Serie</translation>
    </message>
    <message>
        <source>Only the series played with the figure's size and speeds of the latest series</source>
        <translation>Nur die Serien, die mit der Größe und dem Tempo der Figur der letzten Serie gespielt wurden</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>Spie&amp;l:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Schwierigkeit:</translation>
    </message>
    <message>
        <source>Include &amp;unfinished</source>
        <translation>&amp;Unvollendete einbeziehen</translation>
    </message>
    <message>
        <source>Play the Accuracy Game or Force Training: each series you play appears here.</source>
        <translation>Spielen Sie das Zielspiel oder das Kräftetraining: Jede gespielte Serie erscheint hier.</translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n Serie</numerusform>
            <numerusform>%n Serien</numerusform>
        </translation>
    </message>
    <message>
        <source>No finished series yet.</source>
        <translation>Noch keine zu Ende gespielte Serie.</translation>
    </message>
    <message>
        <source>No series is selected.</source>
        <translation>Keine Serie ist ausgewählt.</translation>
    </message>
    <message>
        <source>Export Selected Series</source>
        <translation>Ausgewählte Serien exportieren</translation>
    </message>
    <message>
        <source>Export All Series</source>
        <translation>Alle Serien exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The series could not be exported to “%1”.</source>
        <translation>Die Serien konnten nicht nach »%1« exportiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected series from the training history? This cannot be undone.</source>
        <translation>
            <numerusform>Die ausgewählte Serie aus dem Trainingsverlauf löschen? Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Die %n ausgewählten Serien aus dem Trainingsverlauf löschen? Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Series</source>
        <translation>Serien löschen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Delete every series of every game from the training history? This cannot be undone.</source>
        <translation>Jede Serie jedes Spiels aus dem Trainingsverlauf löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>The training history could not be changed.</source>
        <translation>Der Trainingsverlauf konnte nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>qt::WindowWidget</name>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Scroll the Control Panel</source>
        <translation>Bedienfeld rollen</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
</TS>
