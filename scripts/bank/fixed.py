"""The four presets whose lists are fixed, entry for entry, in their stored order."""


def parse(text):
    out = []
    for item in text.replace("\n", " ").split(","):
        k, v = item.split()
        out.append((k, float(v)))
    return out


MIMIRS_ROOT = {"name": "Mimir's Root", "literal": parse("""
o1shape 0.667, o1oct 1, o2shape 0.667, o2oct 1, o2fine 7, oscmix 0.32, sub 0.55, cutoff 320, reso 0.18,
fenv 0.55, fdrive 1.6, fmode 0, fa 0.004, fd 0.22, fsus 0.25, fr 0.28, aa 0.004, ad 0.3, asus 0.7,
ar 1.528, age 0.4, chorus 0, osync 0, pwidth 0, ringmod 0, crossmod 0.1, voicemode 1, uvoices 1,
udetune 0, width 0, fkey 0.448, fvel 0.246, bridge 0.34, echomix 0, echofb 0, rvbmix 0, rvbsize 0.35,
o1on 1, o2on 1, noise 0, glide 0, fsync 0, async 0, fadiv 0, fddiv 2, frdiv 2, aadiv 0, addiv 2,
ardiv 2, fenvon 1, lfoon 1, lforate 5, lfosync 0, lfodiv 2, lfopitch 0, lfocut 0, arpon 0, arpmode 0,
arpdiv 2, arpoct 0, arpgate 0.6, arpswing 0, arpsaga 0.25, bloom 0, settle 2, breath 0, mojo 0,
echodiv 3, out 0""")}

YGGDRASIL_BLOOM = {"name": "Yggdrasil Bloom", "literal": parse("""
o1shape 0.62, o2shape 0.667, o1oct 2, o2oct 2, o2fine 10, oscmix 0.5, sub 0.18, cutoff 1700, reso 0.14,
fenv 0.24, fa 0.9, fd 2, fsus 0.6, fr 3.2, aa 1.5, ad 1.3, asus 0.88, ar 4.4, lfoon 1, lforate 0.19,
lfocut 0.1, age 0.5, chorus 1, bloom 0.7, settle 5, breath 0.18, out 0, osync 0, pwidth 0, ringmod 0,
crossmod 0, uvoices 7, udetune 0.311, width 0.792, voicemode 0, fkey 0.169, fvel 0.284, bridge 0.482,
rvbmix 0.282, rvbsize 0.898, echodiv 4, echofb 0, echomix 0, o1on 1, o2on 1, noise 0, glide 0,
fdrive 1.2, fmode 0, fsync 0, async 0, fadiv 0, fddiv 2, frdiv 2, aadiv 0, addiv 2, ardiv 2, fenvon 1,
lfosync 0, lfodiv 2, lfopitch 0, arpon 0, arpmode 0, arpdiv 2, arpoct 0, arpgate 0.6, arpswing 0,
arpsaga 0.25""")}

SKALDS_FIRST_VERSE = {"name": "The Skald's First Verse", "literal": parse("""
o1shape 0.875, o1oct 2, o2shape 0.667, o2oct 1, o2fine 5, oscmix 0.38, sub 0.28, cutoff 2400, reso 0.5,
fenv 0.62, fdrive 2.2, fmode 0, fa 0.003, fd 0.2, fsus 0.12, fr 0.2, aa 0.002, ad 0.18, asus 0.25,
ar 0.28, arpon 1, arpmode 3, arpdiv 3, arpoct 1, arpgate 0.45, arpswing 0.24, arpsaga 0.62, age 0.35,
chorus 1, osync 0, pwidth 0, ringmod 0, crossmod 0, uvoices 1, udetune 0.105, width 0.662, voicemode 0,
fkey 0.274, fvel 0.465, bridge 0.601, rvbmix 0.142, rvbsize 0.392, echodiv 1, echofb 0.457,
echomix 0.228, async 1, addiv 1, ardiv 1, out 0""")}

RUNES_OF_MARROWICK = {"name": "Runes of Marrowick", "literal": parse("""
o1shape 0.875, o1oct 2, o2shape 0.9, o2oct 3, o2fine 9, oscmix 0.48, sub 0.18, noise 0, cutoff 5400,
reso 0.4, fenv 0.25, fdrive 2.2, fmode 0, fa 0.003, fd 0.18, fsus 0.85, fr 0.08, aa 0.003, ad 0.12,
asus 0.92, ar 0.1, fenvon 1, lfoon 1, lforate 5.5, lfopitch 0.05, age 0.4, chorus 2, out 0, osync 0,
pwidth 0.276, ringmod 0, crossmod 0, uvoices 3, udetune 0.087, width 0.699, voicemode 0, fkey 0.552,
fvel 0.154, bridge 0.331, rvbmix 0.143, rvbsize 0.653, echodiv 4, echofb 0.233, echomix 0.145""")}

assert len(MIMIRS_ROOT["literal"]) == 69
assert len(YGGDRASIL_BLOOM["literal"]) == 68
assert len(SKALDS_FIRST_VERSE["literal"]) == 49
assert len(RUNES_OF_MARROWICK["literal"]) == 44
