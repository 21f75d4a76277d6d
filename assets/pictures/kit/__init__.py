"""The drawing kit: colours, outlines, SVG markup, shading and lettering."""
