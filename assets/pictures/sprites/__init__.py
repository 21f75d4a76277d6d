"""The pictures that stand on a background: board, buttons, logo, tiles and popups."""
