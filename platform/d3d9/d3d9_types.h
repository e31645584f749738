// The vocabulary of the engine's graphics device: result codes, formats, render-state,
// texture-stage and sampler-state numbers, blend factors, vertex formats and the plain records
// the device takes. The numbers are the classic device's own, so that the engine's state caches
// are indexed by them and values set anywhere in the game mean the same thing.
#pragma once

#include <cstdint>

using HRESULT = int32_t;
using D3DCOLOR = uint32_t;

// The top bit of 0x88760000 makes the result negative as an HRESULT, which is how D3D_FAILED
// recognises it. The code fills the low 16 bits and must stay below 0x10000: 2152 is 0x868, so
// D3DERR_DEVICELOST is 0x88760868.
constexpr HRESULT MakeDeviceResult(uint32_t code)
{
    return HRESULT(0x88760000u | code);
}

constexpr HRESULT D3D_OK = 0;
// The general system codes have the top bit set as well, so they count as failures alongside the
// device's own.
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = MakeDeviceResult(380);
// Negative like the real errors, though in Direct3D it means that the work is not finished yet and
// the call may be tried again.
constexpr HRESULT D3DERR_WASSTILLDRAWING = MakeDeviceResult(540);
constexpr HRESULT D3DERR_WRONGTEXTUREFORMAT = MakeDeviceResult(2072);
constexpr HRESULT D3DERR_UNSUPPORTEDCOLOROPERATION = MakeDeviceResult(2073);
constexpr HRESULT D3DERR_UNSUPPORTEDCOLORARG = MakeDeviceResult(2074);
constexpr HRESULT D3DERR_UNSUPPORTEDALPHAOPERATION = MakeDeviceResult(2075);
constexpr HRESULT D3DERR_UNSUPPORTEDALPHAARG = MakeDeviceResult(2076);
constexpr HRESULT D3DERR_TOOMANYOPERATIONS = MakeDeviceResult(2077);
constexpr HRESULT D3DERR_CONFLICTINGTEXTUREFILTER = MakeDeviceResult(2078);
constexpr HRESULT D3DERR_UNSUPPORTEDFACTORVALUE = MakeDeviceResult(2079);
constexpr HRESULT D3DERR_CONFLICTINGRENDERSTATE = MakeDeviceResult(2081);
constexpr HRESULT D3DERR_UNSUPPORTEDTEXTUREFILTER = MakeDeviceResult(2082);
constexpr HRESULT D3DERR_CONFLICTINGTEXTUREPALETTE = MakeDeviceResult(2086);
constexpr HRESULT D3DERR_DRIVERINTERNALERROR = MakeDeviceResult(2087);
constexpr HRESULT D3DERR_NOTFOUND = MakeDeviceResult(2150);
constexpr HRESULT D3DERR_MOREDATA = MakeDeviceResult(2151);
// Lost means the device cannot be reset yet; D3DERR_DEVICENOTRESET means that Reset may now be
// tried.
constexpr HRESULT D3DERR_DEVICELOST = MakeDeviceResult(2152);
constexpr HRESULT D3DERR_DEVICENOTRESET = MakeDeviceResult(2153);
constexpr HRESULT D3DERR_NOTAVAILABLE = MakeDeviceResult(2154);
constexpr HRESULT D3DERR_INVALIDDEVICE = MakeDeviceResult(2155);
constexpr HRESULT D3DERR_INVALIDCALL = MakeDeviceResult(2156);
constexpr HRESULT D3DERR_DRIVERINVALIDCALL = MakeDeviceResult(2157);

// Tests the sign and not equality with D3D_OK, so a positive code counts as success.
constexpr bool D3D_FAILED(HRESULT hr) { return hr < 0; }
constexpr bool D3D_SUCCEEDED(HRESULT hr) { return hr >= 0; }

// Puts the first character in the lowest byte: 'D', 'X', 'T', '1' gives 0x31545844. Going through
// uint8_t keeps a negative char from spreading its sign bit over the other bytes.
constexpr uint32_t D3DMakeFourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16) |
           (uint32_t(uint8_t(d)) << 24);
}

// The uncompressed names list the channels from the highest bits to the lowest. On a little-endian
// machine a pixel of D3DFMT_A8R8G8B8 therefore lies in memory as blue, green, red, alpha.
enum D3DFORMAT : uint32_t {
    D3DFMT_UNKNOWN = 0,
    D3DFMT_R8G8B8 = 20,
    D3DFMT_A8R8G8B8 = 21,
    // As large as D3DFMT_A8R8G8B8, but the top byte carries no alpha.
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_X1R5G5B5 = 24,
    D3DFMT_A1R5G5B5 = 25,
    D3DFMT_A4R4G4B4 = 26,
    D3DFMT_R3G3B2 = 27,
    D3DFMT_A8 = 28,
    D3DFMT_A8R3G3B2 = 29,
    D3DFMT_X4R4G4B4 = 30,
    D3DFMT_A2B10G10R10 = 31,
    // Red and blue change places against D3DFMT_A8R8G8B8, which gives the byte order red, green,
    // blue, alpha on a little-endian machine. Mixing the two up swaps those colours.
    D3DFMT_A8B8G8R8 = 32,
    D3DFMT_X8B8G8R8 = 33,
    D3DFMT_G16R16 = 34,
    D3DFMT_A2R10G10B10 = 35,
    D3DFMT_A16B16G16R16 = 36,
    D3DFMT_A8P8 = 40,
    D3DFMT_P8 = 41,
    D3DFMT_L8 = 50,
    D3DFMT_A8L8 = 51,
    D3DFMT_A4L4 = 52,
    D3DFMT_V8U8 = 60,
    D3DFMT_L6V5U5 = 61,
    D3DFMT_X8L8V8U8 = 62,
    D3DFMT_Q8W8V8U8 = 63,
    D3DFMT_V16U16 = 64,
    D3DFMT_D16_LOCKABLE = 70,
    D3DFMT_D32 = 71,
    D3DFMT_D15S1 = 73,
    D3DFMT_D24S8 = 75,
    D3DFMT_D24X8 = 77,
    D3DFMT_D24X4S4 = 79,
    D3DFMT_D16 = 80,
    D3DFMT_VERTEXDATA = 100,
    D3DFMT_INDEX16 = 101,
    D3DFMT_INDEX32 = 102,
    D3DFMT_UYVY = D3DMakeFourCC('U', 'Y', 'V', 'Y'),
    D3DFMT_YUY2 = D3DMakeFourCC('Y', 'U', 'Y', '2'),
    // The DXT formats store blocks of 4 × 4 pixels, 8 bytes each for DXT1 and 16 for the others. A
    // 256 × 256 DXT1 image has 64 × 64 blocks, 32768 bytes, so sizes cannot be worked out per
    // pixel.
    D3DFMT_DXT1 = D3DMakeFourCC('D', 'X', 'T', '1'),
    // DXT2 and DXT4 hold colours already multiplied by alpha; otherwise they are laid out like
    // DXT3 and DXT5.
    D3DFMT_DXT2 = D3DMakeFourCC('D', 'X', 'T', '2'),
    D3DFMT_DXT3 = D3DMakeFourCC('D', 'X', 'T', '3'),
    D3DFMT_DXT4 = D3DMakeFourCC('D', 'X', 'T', '4'),
    D3DFMT_DXT5 = D3DMakeFourCC('D', 'X', 'T', '5'),
};

// Render states (index of the render-state cache).
enum D3DRENDERSTATETYPE : uint32_t {
    D3DRS_ZENABLE = 7,
    D3DRS_FILLMODE = 8,
    D3DRS_SHADEMODE = 9,
    D3DRS_ZWRITEENABLE = 14,
    D3DRS_ALPHATESTENABLE = 15,
    D3DRS_LASTPIXEL = 16,
    D3DRS_SRCBLEND = 19,
    D3DRS_DESTBLEND = 20,
    D3DRS_CULLMODE = 22,
    D3DRS_ZFUNC = 23,
    D3DRS_ALPHAREF = 24,
    D3DRS_ALPHAFUNC = 25,
    D3DRS_DITHERENABLE = 26,
    D3DRS_ALPHABLENDENABLE = 27,
    D3DRS_FOGENABLE = 28,
    D3DRS_SPECULARENABLE = 29,
    D3DRS_FOGCOLOR = 34,
    D3DRS_FOGTABLEMODE = 35,
    // In Direct3D 9 a state that is a float by nature travels as the bits of that float in a
    // 32-bit integer: 1.0f is passed as 0x3F800000, not as 1. Fog end and density, point size and
    // the two depth biases work the same way.
    D3DRS_FOGSTART = 36,
    D3DRS_FOGEND = 37,
    D3DRS_FOGDENSITY = 38,
    D3DRS_RANGEFOGENABLE = 48,
    D3DRS_STENCILENABLE = 52,
    D3DRS_STENCILFAIL = 53,
    D3DRS_STENCILZFAIL = 54,
    D3DRS_STENCILPASS = 55,
    D3DRS_STENCILFUNC = 56,
    D3DRS_STENCILREF = 57,
    D3DRS_STENCILMASK = 58,
    D3DRS_STENCILWRITEMASK = 59,
    D3DRS_TEXTUREFACTOR = 60,
    D3DRS_WRAP0 = 128,
    D3DRS_CLIPPING = 136,
    D3DRS_LIGHTING = 137,
    D3DRS_AMBIENT = 139,
    D3DRS_FOGVERTEXMODE = 140,
    D3DRS_COLORVERTEX = 141,
    D3DRS_LOCALVIEWER = 142,
    D3DRS_NORMALIZENORMALS = 143,
    D3DRS_DIFFUSEMATERIALSOURCE = 145,
    D3DRS_SPECULARMATERIALSOURCE = 146,
    D3DRS_AMBIENTMATERIALSOURCE = 147,
    D3DRS_EMISSIVEMATERIALSOURCE = 148,
    D3DRS_VERTEXBLEND = 151,
    D3DRS_CLIPPLANEENABLE = 152,
    D3DRS_POINTSIZE = 154,
    D3DRS_MULTISAMPLEANTIALIAS = 161,
    // A mask of channels: red 1, green 2, blue 4, alpha 8, so 15 writes all four and 7 leaves the
    // target's alpha alone.
    D3DRS_COLORWRITEENABLE = 168,
    D3DRS_BLENDOP = 171,
    D3DRS_SCISSORTESTENABLE = 174,
    D3DRS_SLOPESCALEDEPTHBIAS = 175,
    D3DRS_DEPTHBIAS = 195,
    // While this is off, alpha is blended with the colour factors and the three states below have
    // no effect.
    D3DRS_SEPARATEALPHABLENDENABLE = 206,
    D3DRS_SRCBLENDALPHA = 207,
    D3DRS_DESTBLENDALPHA = 208,
    // The highest render state here, so an array indexed by these numbers needs at least 210
    // entries.
    D3DRS_BLENDOPALPHA = 209,
};

// These are kept per texture stage. The numbers have gaps and run up to 32, so an array indexed by
// them needs 33 entries for a stage.
enum D3DTEXTURESTAGESTATETYPE : uint32_t {
    D3DTSS_COLOROP = 1,
    D3DTSS_COLORARG1 = 2,
    D3DTSS_COLORARG2 = 3,
    D3DTSS_ALPHAOP = 4,
    D3DTSS_ALPHAARG1 = 5,
    D3DTSS_ALPHAARG2 = 6,
    D3DTSS_TEXCOORDINDEX = 11,
    D3DTSS_TEXTURETRANSFORMFLAGS = 24,
    // The third argument, used by the operations that take three, D3DTOP_MULTIPLYADD and
    // D3DTOP_LERP.
    D3DTSS_COLORARG0 = 26,
    D3DTSS_ALPHAARG0 = 27,
    D3DTSS_RESULTARG = 28,
    D3DTSS_CONSTANT = 32,
};

// Numbered from 1 to 10, so an array indexed directly needs 11 entries and leaves slot 0 unused.
enum D3DSAMPLERSTATETYPE : uint32_t {
    D3DSAMP_ADDRESSU = 1,
    D3DSAMP_ADDRESSV = 2,
    D3DSAMP_ADDRESSW = 3,
    D3DSAMP_BORDERCOLOR = 4,
    D3DSAMP_MAGFILTER = 5,
    D3DSAMP_MINFILTER = 6,
    D3DSAMP_MIPFILTER = 7,
    D3DSAMP_MIPMAPLODBIAS = 8,
    D3DSAMP_MAXMIPLEVEL = 9,
    D3DSAMP_MAXANISOTROPY = 10,
};

enum D3DTEXTUREOP : uint32_t {
    // As a stage's colour operation this ends the chain: that stage and the ones after it do
    // nothing.
    D3DTOP_DISABLE = 1,
    D3DTOP_SELECTARG1 = 2,
    D3DTOP_SELECTARG2 = 3,
    D3DTOP_MODULATE = 4,
    // The product is doubled and then clamped to 1: 0.5 × 0.5 gives 0.5, while 0.8 × 0.8 gives 1.
    D3DTOP_MODULATE2X = 5,
    D3DTOP_MODULATE4X = 6,
    D3DTOP_ADD = 7,
    // Adds the arguments and takes off 0.5, so 0.5 is the neutral value: 0.7 and 0.5 give 0.7.
    D3DTOP_ADDSIGNED = 8,
    D3DTOP_ADDSIGNED2X = 9,
    D3DTOP_SUBTRACT = 10,
    D3DTOP_ADDSMOOTH = 11,
    D3DTOP_BLENDDIFFUSEALPHA = 12,
    D3DTOP_BLENDTEXTUREALPHA = 13,
    D3DTOP_BLENDFACTORALPHA = 14,
    D3DTOP_BLENDTEXTUREALPHAPM = 15,
    D3DTOP_BLENDCURRENTALPHA = 16,
    D3DTOP_DOTPRODUCT3 = 24,
    D3DTOP_MULTIPLYADD = 25,
    D3DTOP_LERP = 26,
};

// Texture-stage arguments, with the two modifier bits.
constexpr uint32_t D3DTA_DIFFUSE = 0;
// The result of the stage before; on stage 0 it is the diffuse colour.
constexpr uint32_t D3DTA_CURRENT = 1;
constexpr uint32_t D3DTA_TEXTURE = 2;
constexpr uint32_t D3DTA_TFACTOR = 3;
constexpr uint32_t D3DTA_SPECULAR = 4;
constexpr uint32_t D3DTA_TEMP = 5;
constexpr uint32_t D3DTA_CONSTANT = 6;
// Separates the source from the modifiers: 0x12 masked gives 2, the texture, and the remaining
// 0x10 asks for its complement.
constexpr uint32_t D3DTA_SELECTMASK = 0x0F;
constexpr uint32_t D3DTA_COMPLEMENT = 0x10;
// Spreads the source's alpha over the colour channels before the operation uses it.
constexpr uint32_t D3DTA_ALPHAREPLICATE = 0x20;

enum D3DTEXTUREADDRESS : uint32_t {
    D3DTADDRESS_WRAP = 1,
    D3DTADDRESS_MIRROR = 2,
    D3DTADDRESS_CLAMP = 3,
    D3DTADDRESS_BORDER = 4,
    D3DTADDRESS_MIRRORONCE = 5,
};

enum D3DTEXTUREFILTERTYPE : uint32_t {
    D3DTEXF_NONE = 0,
    D3DTEXF_POINT = 1,
    D3DTEXF_LINEAR = 2,
    D3DTEXF_ANISOTROPIC = 3,
};

// Factors start at 1, so a zeroed value is not a valid factor. Ordinary transparency pairs
// D3DBLEND_SRCALPHA with D3DBLEND_INVSRCALPHA; additive drawing has D3DBLEND_ONE as the
// destination factor.
enum D3DBLEND : uint32_t {
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE = 2,
    D3DBLEND_SRCCOLOR = 3,
    D3DBLEND_INVSRCCOLOR = 4,
    D3DBLEND_SRCALPHA = 5,
    D3DBLEND_INVSRCALPHA = 6,
    D3DBLEND_DESTALPHA = 7,
    D3DBLEND_INVDESTALPHA = 8,
    D3DBLEND_DESTCOLOR = 9,
    D3DBLEND_INVDESTCOLOR = 10,
    D3DBLEND_SRCALPHASAT = 11,
    D3DBLEND_BOTHSRCALPHA = 12,
    D3DBLEND_BOTHINVSRCALPHA = 13,
    D3DBLEND_BLENDFACTOR = 14,
    D3DBLEND_INVBLENDFACTOR = 15,
};

enum D3DBLENDOP : uint32_t {
    D3DBLENDOP_ADD = 1,
    // Source minus destination; D3DBLENDOP_REVSUBTRACT is destination minus source, the one that
    // darkens what is already drawn.
    D3DBLENDOP_SUBTRACT = 2,
    D3DBLENDOP_REVSUBTRACT = 3,
    D3DBLENDOP_MIN = 4,
    D3DBLENDOP_MAX = 5,
};

// The value names the winding that is thrown away, not the one that is kept.
enum D3DCULL : uint32_t { D3DCULL_NONE = 1, D3DCULL_CW = 2, D3DCULL_CCW = 3 };
enum D3DFILLMODE : uint32_t { D3DFILL_POINT = 1, D3DFILL_WIREFRAME = 2, D3DFILL_SOLID = 3 };
enum D3DSHADEMODE : uint32_t { D3DSHADE_FLAT = 1, D3DSHADE_GOURAUD = 2, D3DSHADE_PHONG = 3 };
// The incoming value stands on the left: D3DCMP_LESS passes when it is less than the stored or
// reference value. Each number less one is a mask of less 1, equal 2 and greater 4:
// D3DCMP_LESSEQUAL is 4, and 3 is less plus equal.
enum D3DCMPFUNC : uint32_t {
    D3DCMP_NEVER = 1,
    D3DCMP_LESS = 2,
    D3DCMP_EQUAL = 3,
    D3DCMP_LESSEQUAL = 4,
    D3DCMP_GREATER = 5,
    D3DCMP_NOTEQUAL = 6,
    D3DCMP_GREATEREQUAL = 7,
    D3DCMP_ALWAYS = 8,
};
enum D3DFOGMODE : uint32_t { D3DFOG_NONE = 0, D3DFOG_EXP = 1, D3DFOG_EXP2 = 2, D3DFOG_LINEAR = 3 };

// Draws are counted in primitives, not vertices. For n triangles a list takes 3n vertices, a strip
// or fan n + 2, so a quad of two triangles needs 6 or 4.
enum D3DPRIMITIVETYPE : uint32_t {
    D3DPT_POINTLIST = 1,
    D3DPT_LINELIST = 2,
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLELIST = 4,
    D3DPT_TRIANGLESTRIP = 5,
    D3DPT_TRIANGLEFAN = 6,
};

enum D3DTRANSFORMSTATETYPE : uint32_t {
    D3DTS_VIEW = 2,
    D3DTS_PROJECTION = 3,
    D3DTS_TEXTURE0 = 16,
    D3DTS_WORLD = 256,
};

// Flexible vertex format bits.
constexpr uint32_t D3DFVF_XYZ = 0x002;
// Four floats: a position already in screen space and the reciprocal of w. Such vertices skip the
// transforms, so this replaces D3DFVF_XYZ and is not combined with it.
constexpr uint32_t D3DFVF_XYZRHW = 0x004;
constexpr uint32_t D3DFVF_NORMAL = 0x010;
constexpr uint32_t D3DFVF_DIFFUSE = 0x040;
constexpr uint32_t D3DFVF_SPECULAR = 0x080;
constexpr uint32_t D3DFVF_TEX1 = 0x100;
// Not a flag of its own but the number 2 in the count field; joined with D3DFVF_TEX1 it would mean
// three sets.
constexpr uint32_t D3DFVF_TEX2 = 0x200;
// Mask, then shift, to get the number of texture coordinate sets. 0x244 gives 2, next to a screen
// position and a diffuse colour; with two floats per set the stride is 16 + 4 + 16 = 36 bytes.
constexpr uint32_t D3DFVF_TEXCOUNT_MASK = 0xF00;
constexpr uint32_t D3DFVF_TEXCOUNT_SHIFT = 8;

constexpr uint32_t D3DCLEAR_TARGET = 1;
constexpr uint32_t D3DCLEAR_ZBUFFER = 2;
constexpr uint32_t D3DCLEAR_STENCIL = 4;

// Default-pool objects must be released before a Reset and made again after it; managed ones
// survive it.
enum D3DPOOL : uint32_t {
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1,
    D3DPOOL_SYSTEMMEM = 2,
    D3DPOOL_SCRATCH = 3,
};

constexpr uint32_t D3DUSAGE_RENDERTARGET = 0x1;
constexpr uint32_t D3DUSAGE_DEPTHSTENCIL = 0x2;
constexpr uint32_t D3DUSAGE_WRITEONLY = 0x8;
constexpr uint32_t D3DUSAGE_SOFTWAREPROCESSING = 0x10;
constexpr uint32_t D3DUSAGE_DYNAMIC = 0x200;
// Lock flags. DISCARD: the caller writes the whole locked area, so the old pixels are not read.
constexpr uint32_t D3DLOCK_READONLY = 0x10;
constexpr uint32_t D3DLOCK_DISCARD = 0x2000;

enum D3DRESOURCETYPE : uint32_t {
    D3DRTYPE_SURFACE = 1,
    D3DRTYPE_VOLUME = 2,
    D3DRTYPE_TEXTURE = 3,
    D3DRTYPE_VOLUMETEXTURE = 4,
    D3DRTYPE_CUBETEXTURE = 5,
    D3DRTYPE_VERTEXBUFFER = 6,
    D3DRTYPE_INDEXBUFFER = 7,
};

enum D3DDEVTYPE : uint32_t { D3DDEVTYPE_HAL = 1, D3DDEVTYPE_REF = 2, D3DDEVTYPE_SW = 3 };

constexpr uint32_t D3DCREATE_MULTITHREADED = 0x4;
constexpr uint32_t D3DCREATE_PUREDEVICE = 0x10;
constexpr uint32_t D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr uint32_t D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;

constexpr uint32_t D3DADAPTER_DEFAULT = 0;
constexpr uint32_t D3D_SDK_VERSION = 32;

enum D3DSWAPEFFECT : uint32_t { D3DSWAPEFFECT_DISCARD = 1, D3DSWAPEFFECT_FLIP = 2, D3DSWAPEFFECT_COPY = 3 };
enum D3DMULTISAMPLE_TYPE : uint32_t { D3DMULTISAMPLE_NONE = 0 };
enum D3DBACKBUFFER_TYPE : uint32_t { D3DBACKBUFFER_TYPE_MONO = 0 };

constexpr uint32_t D3DPRESENTFLAG_LOCKABLE_BACKBUFFER = 0x1;
constexpr uint32_t D3DPRESENT_INTERVAL_DEFAULT = 0;

// Capability bits the engine reads.
constexpr uint32_t D3DDEVCAPS_HWTRANSFORMANDLIGHT = 0x00010000;
constexpr uint32_t D3DDEVCAPS_HWRASTERIZATION = 0x00080000;
constexpr uint32_t D3DDEVCAPS_PUREDEVICE = 0x00100000;
constexpr uint32_t D3DPRASTERCAPS_ANISOTROPY = 0x00020000;
constexpr uint32_t D3DPRASTERCAPS_WBUFFER = 0x00040000;
constexpr uint32_t D3DPMISCCAPS_BLENDOP = 0x00000800;
// A restriction and not an ability: when set, texture sides must be powers of two.
// D3DPTEXTURECAPS_SQUAREONLY is of the same kind.
constexpr uint32_t D3DPTEXTURECAPS_POW2 = 0x00000002;
constexpr uint32_t D3DPTEXTURECAPS_SQUAREONLY = 0x00000020;
constexpr uint32_t D3DPTEXTURECAPS_PROJECTED = 0x00000400;
constexpr uint32_t D3DPTEXTURECAPS_CUBEMAP = 0x00000800;
constexpr uint32_t D3DPTEXTURECAPS_VOLUMEMAP = 0x00002000;
constexpr uint32_t D3DPTEXTURECAPS_MIPMAP = 0x00004000;

// The major number sits above the minor, so versions compare as plain integers: 3.0 is 0xFFFE0300
// and exceeds 2.1, 0xFFFE0201. The minor must stay below 256 or it runs into the major.
constexpr uint32_t D3DVS_VERSION(uint32_t major, uint32_t minor)
{
    return 0xFFFE0000u | (major << 8) | minor;
}
// The high word differs from that of vertex shaders, so a pixel shader version is to be compared
// only with values made here.
constexpr uint32_t D3DPS_VERSION(uint32_t major, uint32_t minor)
{
    return 0xFFFF0000u | (major << 8) | minor;
}

struct D3DVIEWPORT9 {
    uint32_t X, Y, Width, Height;
    float MinZ, MaxZ;
};

// A rectangle of pixels: x1, y1 inclusive, x2, y2 exclusive.
struct D3DRECT {
    int32_t x1, y1, x2, y2;
};

// The first index is the row. With row vectors, as in v * M, a translation stands in m[3][0] to
// m[3][2].
struct D3DMATRIX {
    float m[4][4];
};

struct D3DDISPLAYMODE {
    uint32_t Width, Height, RefreshRate;
    D3DFORMAT Format;
};

struct D3DLOCKED_RECT {
    // Bytes from one row to the next, which may be more than the pixels of a row fill. Step by
    // Pitch and not by width; in the DXT formats a row is a row of blocks.
    int32_t Pitch;
    void* pBits;
};

struct D3DSURFACE_DESC {
    D3DFORMAT Format;
    D3DRESOURCETYPE Type;
    uint32_t Usage;
    D3DPOOL Pool;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    uint32_t MultiSampleQuality;
    uint32_t Width, Height;
};

// Declared without a body, so code that has just this header can pass the pointer on but not look
// inside.
struct SWindowHandle;

struct D3DPRESENT_PARAMETERS {
    uint32_t BackBufferWidth, BackBufferHeight;
    D3DFORMAT BackBufferFormat;
    uint32_t BackBufferCount;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    uint32_t MultiSampleQuality;
    D3DSWAPEFFECT SwapEffect;
    SWindowHandle* hDeviceWindow;
    int32_t Windowed;
    int32_t EnableAutoDepthStencil;
    // Has a meaning only when EnableAutoDepthStencil is not zero.
    D3DFORMAT AutoDepthStencilFormat;
    uint32_t Flags;
    uint32_t FullScreen_RefreshRateInHz;
    uint32_t PresentationInterval;
};

struct D3DADAPTER_IDENTIFIER9 {
    char Driver[512];
    char Description[512];
    char DeviceName[32];
    // Four 16-bit parts with the most significant on top, so two versions of one driver can be
    // compared as whole numbers.
    uint64_t DriverVersion;
    uint32_t VendorId, DeviceId, SubSysId, Revision;
    uint32_t WHQLLevel;
};

// The part of the classic capability record that the engine reads or logs.
struct D3DCAPS9 {
    D3DDEVTYPE DeviceType;
    uint32_t AdapterOrdinal;
    uint32_t DevCaps;
    uint32_t PrimitiveMiscCaps;
    uint32_t RasterCaps;
    uint32_t TextureCaps;
    uint32_t MaxTextureWidth, MaxTextureHeight;
    uint32_t MaxAnisotropy;
    uint32_t MaxTextureBlendStages;
    uint32_t MaxSimultaneousTextures;
    uint32_t MaxActiveLights;
    uint32_t MaxVertexBlendMatrixIndex;
    float MaxPointSize;
    uint32_t MaxPrimitiveCount;
    uint32_t MaxVertexIndex;
    // In the form D3DVS_VERSION builds, so test it against that and not against a bare 2 or 3.
    uint32_t VertexShaderVersion;
    uint32_t MaxVertexShaderConst;
    uint32_t PixelShaderVersion;
};

// One element of a vertex declaration (used by shader-driven drawing).
struct D3DVERTEXELEMENT9 {
    // Stream chooses the vertex buffer and Offset counts bytes from the start of a vertex. The
    // fields add up to 8 bytes without padding.
    uint16_t Stream;
    uint16_t Offset;
    uint8_t Type;
    uint8_t Method;
    uint8_t Usage;
    // Tells elements of the same usage apart, such as the first and second texture coordinates.
    uint8_t UsageIndex;
};

// One byte wide to fit the Type field of an element. For the four float types the number plus one
// is the count of floats, so D3DDECLTYPE_FLOAT3 is 2 and takes 12 bytes.
enum D3DDECLTYPE : uint8_t {
    D3DDECLTYPE_FLOAT1 = 0,
    D3DDECLTYPE_FLOAT2 = 1,
    D3DDECLTYPE_FLOAT3 = 2,
    D3DDECLTYPE_FLOAT4 = 3,
    D3DDECLTYPE_D3DCOLOR = 4,
    D3DDECLTYPE_UBYTE4 = 5,
    D3DDECLTYPE_SHORT2 = 6,
    D3DDECLTYPE_SHORT4 = 7,
    // Bytes scaled to 0 to 1, so 255 arrives as 1.0; D3DDECLTYPE_UBYTE4 delivers 255 as 255.
    D3DDECLTYPE_UBYTE4N = 8,
    D3DDECLTYPE_UNUSED = 17,
};

enum D3DDECLUSAGE : uint8_t {
    D3DDECLUSAGE_POSITION = 0,
    D3DDECLUSAGE_BLENDWEIGHT = 1,
    D3DDECLUSAGE_BLENDINDICES = 2,
    D3DDECLUSAGE_NORMAL = 3,
    D3DDECLUSAGE_PSIZE = 4,
    D3DDECLUSAGE_TEXCOORD = 5,
    D3DDECLUSAGE_TANGENT = 6,
    D3DDECLUSAGE_BINORMAL = 7,
    // A position already transformed, the counterpart of D3DFVF_XYZRHW in a declaration.
    D3DDECLUSAGE_POSITIONT = 9,
    D3DDECLUSAGE_COLOR = 10,
    D3DDECLUSAGE_FOG = 11,
};
