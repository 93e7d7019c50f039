#pragma once
// The drawing constants that the device context stand-in (CDC) understands:
// mapping modes, graphics modes, pen styles, raster operations, device
// capabilities. Values are GDI's documented ones, so
// that code written against them reads the same.

// Mapping modes: MM_TEXT maps one logical unit to one pixel; MM_ANISOTROPIC
// maps the window extent onto the viewport extent independently per axis.
enum MapMode : int {
    MM_TEXT = 1,
    MM_ANISOTROPIC = 8,
};

// Graphics modes: the world transform applies only in GM_ADVANCED.
enum GraphicsMode : int {
    GM_COMPATIBLE = 1,
    GM_ADVANCED = 2,
};

// Pen styles. A cosmetic pen of width 0 or 1 is one pixel wide at any
// mapping; wider pens and geometric pens are measured in logical units.
enum PenStyle : int {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_NULL = 5,
    PS_USERSTYLE = 7,
    PS_STYLE_MASK = 0x0000000F,
    PS_ENDCAP_ROUND = 0x00000000,
    PS_JOIN_ROUND = 0x00000000,
    PS_COSMETIC = 0x00000000,
    PS_GEOMETRIC = 0x00010000,
    PS_TYPE_MASK = 0x000F0000,
};

// Binary raster operations for lines (SetROP2).
enum BinaryRasterOp : int {
    R2_NOTXORPEN = 10, // inverts where a black pen draws; drawing twice restores
    R2_COPYPEN = 13,
};

// Ternary raster operations of PatBlt.
enum PatternRasterOp : unsigned {
    PATCOPY = 0x00F00021,
};

// GetDeviceCaps indices.
enum DeviceCap : int {
    HORZRES = 8,
    VERTRES = 10,
    LOGPIXELSX = 88,
    LOGPIXELSY = 90,
};
