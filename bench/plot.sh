#!/usr/bin/env bash
# Draws bench/growth.png from bench/growth.tsv (written by bench/floors.sh):
# the seconds of one run against the output's size, both on logarithmic
# scales, for the verifier, the floor of its reads (file_calls.c) and `wc -l`
# of the same file.
#
#   bash bench/plot.sh
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
bash "$bench/../scripts/install-prerequisites.sh" gnuplot-nox
gnuplot <<GNUPLOT
set terminal pngcairo size 900,560 font ",11"
set output "$bench/growth.png.partial"
set logscale xy
set format x "10^{%L}"
set format y "10^{%L}"
set xlabel "output size (bytes), 11-digit routes"
set ylabel "seconds a run (median)"
set key top left
set grid
plot "$bench/growth.tsv" using 1:2 skip 1 with linespoints title "verifier", \
     "" using 1:3 skip 1 with linespoints title 'floor: its file calls (file\_calls.c)', \
     "" using 1:4 skip 1 with linespoints title "wc -l"
GNUPLOT
mv "$bench/growth.png.partial" "$bench/growth.png"
