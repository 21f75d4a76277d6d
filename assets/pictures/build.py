"""Renders every picture of the game.

    build.py --list                    print the name of every output file
    build.py OUT_DIR PLAIN_DIR WORK_DIR
                                       compose the SVGs in WORK_DIR and render those that changed

PLAIN_DIR receives each PNG once more as Pillow saves it by default, so that the benchmark can
measure what the game's own encoding gains; the game never reads it.
"""

import hashlib
import inspect
import io
import os
import struct
import subprocess
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import PIL
from PIL import Image

sys.dont_write_bytecode = True  # Before our own imports, so a build leaves the sources untouched.

from scenery import screens, themes
from sprites import board, boxes, buttons, categories, coins, help_frames, logo, praise

SOURCES = (screens, themes, board, boxes, buttons, categories, coins, help_frames, logo, praise)
SIZE_TABLE = "images.xml"
# Timed with libspng and with SDL_image against levels 1, 3 and 6, level 9 decoded the large
# pictures fastest (level 6 was as fast on a few) and made every file the smallest; either way an
# unfiltered picture decodes in under half the time of the file that Pillow writes by default.
PNG_LEVEL = 9


def holds(path, text):
    return path.exists() and path.read_text() == text


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_file(image):
    """An 8-bit RGB or RGBA PNG whose rows are all stored unfiltered (filter type 0): undoing
    Pillow's adaptive filters, mostly Paeth, costs a decoder more than inflating does."""
    width, height = image.size
    stride = width * len(image.mode)
    pixels = image.tobytes()
    rows = b"".join(b"\0" + pixels[top:top + stride] for top in range(0, stride * height, stride))
    colour_type = {"RGB": 2, "RGBA": 6}[image.mode]
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(rows, PNG_LEVEL)) + png_chunk(b"IEND", b""))


def render(picture, markup, target, plain):
    png = subprocess.run(["rsvg-convert"], input=markup.encode(), stdout=subprocess.PIPE,
                         check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGB" if picture.opaque else "RGBA")
    if target.suffix == ".jpg":
        image.save(target, quality=92, subsampling=0)
    else:
        target.write_bytes(png_file(image))
        image.save(plain)


def encoding_stamp():
    """Names everything besides the markup that decides a picture's files, so that a change to
    the writers, their settings or the libraries that they call renders every picture again."""
    writers = "".join(inspect.getsource(part) for part in (png_chunk, png_file, render))
    digest = hashlib.sha256(writers.encode()).hexdigest()[:16]
    return (f"<!-- writers {digest}, level {PNG_LEVEL}, zlib {zlib.ZLIB_RUNTIME_VERSION}, "
            f"Pillow {PIL.__version__} -->\n")


def refresh(picture, stamp, out_dir, plain_dir, work_dir):
    target = out_dir / picture.name
    plain = plain_dir / picture.name
    source = work_dir / f"{target.stem}.svg"
    markup = picture.markup()
    recipe = stamp + markup  # An XML comment before the root, so that the SVG stays one to view.
    made = target.exists() and (target.suffix != ".png" or plain.exists())
    if made and holds(source, recipe):
        return
    # The SVG is stored last, so an interrupted render is never taken for a finished one.
    source.unlink(missing_ok=True)
    render(picture, markup, target, plain)
    source.write_text(recipe)


def size_table(pictures):
    rows = "".join(f'  <image name="{p.name}" width="{p.width}" height="{p.height}"/>\n'
                   for p in pictures)
    return f"<images>\n{rows}</images>\n"


def build(pictures, out_dir, plain_dir, work_dir):
    for folder in (out_dir, plain_dir, work_dir):
        folder.mkdir(parents=True, exist_ok=True)
    stamp = encoding_stamp()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: refresh(picture, stamp, out_dir, plain_dir, work_dir),
                      pictures))
    table = size_table(pictures)
    if not holds(out_dir / SIZE_TABLE, table):
        (out_dir / SIZE_TABLE).write_text(table)


def main(arguments):
    pictures = [picture for source in SOURCES for picture in source.PICTURES]
    if arguments == ["--list"]:
        print(*(picture.name for picture in pictures), SIZE_TABLE, sep="\n")
    elif len(arguments) == 3:
        build(pictures, *map(Path, arguments))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
