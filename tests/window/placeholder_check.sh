# Shared by the placeholder-art journeys (sourced after xplay.sh):
#   placeholder_shot NAME   grabs the window; kept as NAME.png under $PLACEHOLDER_SHOTS when set
#   placeholder_check       fails when the game's log says it drew a name card for a
#                           missing sprite or a flat colour square where a picture belongs
placeholder_shot() {
  local ppm=$XPLAY_DATA/$1.ppm
  xplay_grab "$ppm"
  [ -n "${PLACEHOLDER_SHOTS:-}" ] && xplay_png "$ppm" "$PLACEHOLDER_SHOTS/$1.png"
  return 0
}

placeholder_check() {
  local found
  found=$(grep -E "Drew a name card for a missing sprite: |Drew a flat square where a picture belongs: " \
    "$XPLAY_DATA/tofflins.log" | sed 's/.*\(Drew a \)/\1/' | sort -u)
  if [ -n "$found" ]; then
    echo "placeholder art on screen:"
    echo "$found"
    exit 1
  fi
  echo "no placeholder art drawn"
}
