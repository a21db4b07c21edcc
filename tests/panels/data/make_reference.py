"""Makes the reference images for the Lanczos resampler test with Pillow's own resize.

Run with a Python that has Pillow (/usr/bin/python3 on Debian), from any folder:
    /usr/bin/python3 tests/panels/data/make_reference.py
Inputs: a piece of the day sprite sheet with soft, half-transparent edges (code 65, the
large icon's cut) and a synthetic gradient whose alpha varies across it. Each output is
named <input>_to_<width>x<height>.png.
"""
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent
SHEET = HERE.parents[2] / "assets" / "meteo_icons_day.png"


def gradient(width, height):
    image = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            image.putpixel((x, y), ((x * 255) // (width - 1), (y * 255) // (height - 1),
                                    ((x + y) * 37) % 256, (x * 7 + y * 11) % 256))
    return image


def main():
    inputs = {
        "sheet_piece": Image.open(SHEET).convert("RGBA").crop((600, 150, 750, 274)),
        "gradient": gradient(37, 23),
    }
    sizes = {
        "sheet_piece": [(120, 99), (45, 37)],
        "gradient": [(16, 11), (30, 23), (37, 9)],
    }
    for name, image in inputs.items():
        image.save(HERE / f"{name}.png")
        for width, height in sizes[name]:
            image.resize((width, height), Image.LANCZOS).save(HERE / f"{name}_to_{width}x{height}.png")


if __name__ == "__main__":
    main()
