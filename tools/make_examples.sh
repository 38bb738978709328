#!/usr/bin/env bash
# Makes the example figure sets from the panel, as a user would set them up, through
# vorlix-automate: make_examples.sh VORLIX_AUTOMATE FOLDER. Each set starts from Default.
set -euo pipefail
automate="$1"
folder="$2"
mkdir -p "$folder"
rm -f "$folder"/*.vlx  # no example left behind under an old name

# Control ids of the panel.
DEFAULT=1017 SAVE=1062 RANDOMIZER=5
NUMBER=1046 COUNT=1047 SIZE=1001 PEN=1018 COLOURS=1000 ROTATE=1002 BOUNCE=1012
SPIN_X=1031 SPIN_Y=1041 CORE=1049 VIS=1009
BE_HERE_NOW=1007 EVOLIGRAM=1053 PENTACLE=1058
DIATONIC=1039 NUMBERS=1013 NOTES=1014 CENTER=1043 WHITE=1027
CORE_TIMER=19900

# An example opens moving and in colour: the figures are saved after the first change of colour.

# example NAME: the commands on standard input set the figures up; the set is then saved.
example() {
  { echo "click $DEFAULT"; cat; echo "file $folder/$1.vlx"; echo "click $SAVE"; } |
    "$automate" --seed 7 >/dev/null
  [ -s "$folder/$1.vlx" ] || { echo "make_examples: $1 was not saved" >&2; exit 1; }
}

# The nine-point figure with its point numbers and the notes of the scale, turning slowly.
example "Nine-Point Figure with Notes" <<END
type $SIZE 200
click $NUMBERS
click $NOTES
click $CENTER
type $ROTATE 40
type $COLOURS 40
tick $CORE_TIMER 41
END

# The same figure in the diatonic layout, turning slowly.
example "Diatonic Hexagram" <<END
type $SIZE 200
click $DIATONIC
click $CENTER
type $ROTATE 12
type $PEN 2
type $COLOURS 30
tick $CORE_TIMER 31
END

# A five-pointed star that turns once in a while.
example "Slow Pentacle" <<END
click $PENTACLE
type $SIZE 200
click $CENTER
type $ROTATE 20
type $PEN 3
type $COLOURS 60
tick $CORE_TIMER 61
END

# A large, calm nine-point figure to aim at in the two games, black on white so that nothing
# but its movement draws the eye.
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
type $COLOURS 20
tick $CORE_TIMER 21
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
type $COLOURS 25
type $NUMBER 2
click $EVOLIGRAM
type $SIZE 150
type $BOUNCE 2
type $ROTATE -4
type $COLOURS 25
tick $CORE_TIMER 26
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
  echo "tick $CORE_TIMER 400"
} | example "Fifty Colours"

# Three to twelve figures from the Randomizer, sized to the window.
example "Random Figures" <<END
type $SIZE 150
click $RANDOMIZER
tick $CORE_TIMER 10
END
