#!/usr/bin/env bash
# Sourced by the stages that run Windows programs under Wine.
#
#   wine_boot PREFIX LOG   sets the environment for PREFIX (made when new),
#                          starts a Wine server for it and boots it
#   "${wine[@]}"           the command that runs a program
#   wine_server_started COMMAND...
#                          notes a server that COMMAND wineserver --kill ends
#   wine_stop_servers      ends the servers noted (for a trap)
#
# The prefix (Wine's Windows installation) lies inside a build tree, so that it
# works for root on a clean machine; WINEDEBUG=-all keeps Wine's own messages
# off the standard error stream that the tests compare. No Mono or Gecko
# installer is asked for, and no display is used. The locale fixes Wine's ANSI
# and OEM code pages (1252 and 437), which the diagnostic's conversion depends
# on.
#
# Now and then (about one run in 3000) Wine fails to start, "failed to map the
# shared user data" (c0000018), when address space layout randomisation puts
# something where the fixed page of Windows must go. Without randomisation the
# layout is the same in every run, and none of 15000 runs failed.
wine=(setarch --addr-no-randomize wine)
# The servers noted, each as the name of an array that holds the command
# (ending in wineserver's own arguments) that ends it.
wine_servers_to_stop=()

wine_server_started() {
  local name=wine_server_${#wine_servers_to_stop[@]}
  declare -g -a "$name"
  local -n command=$name
  # shellcheck disable=SC2034 # a reference: this sets the array named $name
  command=("$@" wineserver --kill)
  wine_servers_to_stop+=("$name")
}

wine_stop_servers() {
  local name
  for name in "${wine_servers_to_stop[@]}"; do
    local -n stop=$name
    "${stop[@]}" || true
    unset -n stop
  done
}

# One Wine server for all runs instead of one started (and waited for) per run.
# A server that already runs for the prefix (an interrupted earlier run) is
# used as it is. Booting creates the prefix when it is new, and it starts
# Wine's background processes here, with their output going to the log:
# started by a test's run instead, they would hold that run's standard streams
# open.
wine_boot() {
  local prefix=$1 log=$2 start=$SECONDS
  export WINEPREFIX=$prefix
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  unset DISPLAY WAYLAND_DISPLAY
  mkdir -p "$WINEPREFIX"
  if wineserver --persistent; then wine_server_started env WINEPREFIX="$prefix"; fi
  timeout 600 "${wine[@]}" wineboot --init </dev/null >"$log" 2>&1
  echo "Wine booted in $((SECONDS - start)) s"
}
