#!/usr/bin/env bash
# Makes the example figure sets from the panel, as a user would set them up, through
# vorlix-automate: make_examples.sh VORLIX_AUTOMATE FOLDER. Each set starts from Default.
set -euo pipefail
automate="$1"
folder="$2"
mkdir -p "$folder"

# Control ids of the panel.
DEFAULT=1017 SAVE=1062 RANDOMIZER=5
NUMBER=1046 COUNT=1047 SIZE=1001 PEN=1018 COLOURS=1000 ROTATE=1002 BOUNCE=1012
SPIN_X=1031 SPIN_Y=1041 CORE=1049 VIS=1009
BE_HERE_NOW=1007 EVOLIGRAM=1053 PENTACLE=1058
DIATONIC=1039 NUMBERS=1013 NOTES=1014 CENTER=1043 WHITE=1027

# example NAME: the commands on standard input set the figures up; the set is then saved.
example() {
  { echo "click $DEFAULT"; cat; echo "file $folder/$1.vlx"; echo "click $SAVE"; } |
    "$automate" --seed 7 >/dev/null
  [ -s "$folder/$1.vlx" ] || { echo "make_examples: $1 was not saved" >&2; exit 1; }
}

# The nine-point figure at rest with its point numbers and the notes of the scale.
example "Nine-Point Figure with Notes" <<END
type $SIZE 200
click $NUMBERS
click $NOTES
click $CENTER
END

# The same figure in the diatonic layout, turning slowly.
example "Diatonic Hexagram" <<END
type $SIZE 200
click $DIATONIC
click $CENTER
type $ROTATE 12
type $PEN 2
END

# A five-pointed star that turns once in a while.
example "Slow Pentacle" <<END
click $PENTACLE
type $SIZE 200
click $CENTER
type $ROTATE 20
type $PEN 3
END

# A large, calm nine-point figure to aim at in the two games.
example "Calm Figure for the Games" <<END
type $SIZE 220
click $CENTER
click $WHITE
type $ROTATE 30
type $PEN 2
END

# A dot travelling the hexagram while the figure spins about both axes.
example "Spinning Hexagram with Dot" <<END
type $SIZE 180
click $CENTER
type $VIS 1
type $SPIN_X 3
type $SPIN_Y 5
END

# The twelve-pointed figure and the three line figures, side by side.
example "Twelve Points and Evoligram" <<END
type $COUNT 2
type $NUMBER 1
click $BE_HERE_NOW
type $SIZE 150
type $ROTATE 6
type $NUMBER 2
click $EVOLIGRAM
type $SIZE 150
type $BOUNCE 2
type $ROTATE -4
END

# Fifty figures of every colour, bouncing and changing colour.
{
  echo "type $SIZE 60"
  echo "type $COUNT 50"
  for n in $(seq 1 50); do
    echo "type $NUMBER $n"
    echo "type $COLOURS $((n % 7 + 3))"
    echo "type $BOUNCE $((n % 5))"
    echo "type $ROTATE $((n % 9 - 4))"
  done
  echo "tick 19900 400"
} | example "Fifty Colours"

# A dozen random figures, large enough to fill a whole screen (F11).
example "Full-Screen Randomizer" <<END
type $SIZE 300
click $RANDOMIZER
END
