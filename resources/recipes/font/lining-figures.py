#!/usr/bin/env python3
"""lining-figures SOURCE OUTPUT FAMILY: copies a font whose plain figures are old-style, so that its lining
figures are the ones drawn by default, under a family name of its own.

Qt draws a font's default glyphs and offers no way to switch an OpenType feature on, and old-style figures in a
title ("IO", "Player I") read as letters. The copy maps each character that the font's lining-figures feature
substitutes straight to its substitute glyph; every other glyph, and the font's look, stay as they are."""
import sys

from fontTools.ttLib import TTFont


def lining_substitutes(font):
    gsub = font["GSUB"].table
    indices = {index for record in gsub.FeatureList.FeatureRecord if record.FeatureTag == "lnum"
               for index in record.Feature.LookupListIndex}
    substitutes = {}
    for index in sorted(indices):
        lookup = gsub.LookupList.Lookup[index]
        for table in lookup.SubTable:
            if lookup.LookupType == 7:  # an extension wraps the real subtable
                table = table.ExtSubTable
            substitutes.update(getattr(table, "mapping", {}))
    return substitutes


def rename(font, family):
    style = font["name"].getDebugName(2) or "Regular"
    names = {1: family, 3: f"{family} {style}", 4: f"{family} {style}", 6: f"{family}-{style}".replace(" ", "")}
    for record in list(font["name"].names):
        if record.nameID in (16, 17):
            font["name"].removeNames(nameID=record.nameID)
        elif record.nameID in names:
            record.string = names[record.nameID]


def main(source, output, family):
    font = TTFont(source)
    substitutes = lining_substitutes(font)
    if not substitutes:
        sys.exit(f"{source} has no lining figures to put first")
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = {code: substitutes.get(glyph, glyph) for code, glyph in table.cmap.items()}
    rename(font, family)
    if "DSIG" in font:  # the signature no longer matches the changed tables
        del font["DSIG"]
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
