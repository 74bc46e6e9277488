// Arps presets, rows 224 to 259 of the factory bank.
// Spelled out from scripts/bank/sheet_arps.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 224 Berlin Cascade
inline constexpr PresetValue p224[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 700.0f }, { ids::reso, 0.5f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.169f }, { ids::asus, 0.2f },
    { ids::ar, 0.101f }, { ids::lforate, 0.1f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.5f }, { ids::chorus, 1.0f },
    { ids::echodiv, 3.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 225 Neon Staircase
inline constexpr PresetValue p225[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.08f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.25f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.15f }, { ids::asus, 0.2f },
    { ids::ar, 0.1f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.9f }, { ids::age, 0.05f }, { ids::chorus, 2.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 226 Runes of Dawn
inline constexpr PresetValue p226[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.1f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.322f }, { ids::asus, 0.0f },
    { ids::ar, 0.268f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.8f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.4f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f }, { ids::echomix, 0.18f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 227 Midnight Sequencer
inline constexpr PresetValue p227[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 600.0f }, { ids::reso, 0.55f }, { ids::fenv, 0.5f }, { ids::fdrive, 2.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.2f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f },
    { ids::arpgate, 0.35f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.4f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 228 Acid Pilgrim
inline constexpr PresetValue p228[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f },
    { ids::o2oct, 1.0f }, { ids::o2fine, 6.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.0f },
    { ids::noise, 0.0f }, { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 240.0f }, { ids::reso, 0.65f }, { ids::fenv, 0.4f },
    { ids::fdrive, 1.6f }, { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f },
    { ids::fa, 0.001f }, { ids::fd, 0.14f }, { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f },
    { ids::ad, 0.12f }, { ids::asus, 0.06f }, { ids::ar, 0.15f }, { ids::lforate, 5.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f }, { ids::arpon, 1.0f }, { ids::arpmode, 3.0f },
    { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.55f }, { ids::arpswing, 0.0f },
    { ids::arpsaga, 0.5f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.5f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.08f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.03f }, { ids::out, 0.0f }
};
// 229 Glass Pinpricks
inline constexpr PresetValue p229[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2800.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.12f }, { ids::asus, 0.0f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 3.0f }, { ids::arpdiv, 0.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.2f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 1.0f }, { ids::echofb, 0.5f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 230 Motorik Pulse
inline constexpr PresetValue p230[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.45f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 700.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.14f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.5f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 0.0f },
    { ids::arpgate, 0.55f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.0f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.45f }, { ids::chorus, 0.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.03f }, { ids::out, 0.0f }
};
// 231 Aurora Lattice
inline constexpr PresetValue p231[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.15f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1300.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.362f }, { ids::asus, 0.2f },
    { ids::ar, 0.217f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 1.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 4.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.18f }, { ids::rvbsize, 0.85f },
    { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 232 Descent to Nidavellir
inline constexpr PresetValue p232[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 500.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.5f }, { ids::fdrive, 2.5f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.165f }, { ids::asus, 0.2f },
    { ids::ar, 0.099f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 1.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.6f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.2f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.5f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 233 Rune Bassline
inline constexpr PresetValue p233[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.45f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 200.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.6f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.14f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.175f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.6f }, { ids::arpswing, 0.15f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 0.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.03f }, { ids::out, 0.0f }
};
// 234 Frostbite Keys
inline constexpr PresetValue p234[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2000.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.125f }, { ids::asus, 0.1f },
    { ids::ar, 0.08f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 3.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.4f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.85f }, { ids::age, 0.05f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 235 Valkyrie Ride
inline constexpr PresetValue p235[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1100.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 2.0f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.2f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 1.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.6f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 1.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 236 Glimmra Overtones
inline constexpr PresetValue p236[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2800.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.45f }, { ids::asus, 0.0f },
    { ids::ar, 0.4f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 4.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.55f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.3f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 237 Glass Harmonic Rain
inline constexpr PresetValue p237[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.03f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.35f }, { ids::asus, 0.0f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 4.0f }, { ids::arpdiv, 1.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.3f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 238 Heimdall's Bells
inline constexpr PresetValue p238[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.35f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.9f }, { ids::asus, 0.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 4.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.9f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 239 Runes of Light
inline constexpr PresetValue p239[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.06f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.6f }, { ids::asus, 0.0f },
    { ids::ar, 0.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.45f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 240 Yggdrasil Shimmer
inline constexpr PresetValue p240[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 12.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.1f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.6f }, { ids::asus, 0.0f },
    { ids::ar, 0.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 3.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.45f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.7f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 241 Aurora Overtone
inline constexpr PresetValue p241[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1139.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.0f },
    { ids::ar, 0.25f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 4.0f }, { ids::arpdiv, 3.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 242 Ratatosk's Run
inline constexpr PresetValue p242[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.125f }, { ids::asus, 0.1f },
    { ids::ar, 0.08f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 0.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.35f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.5f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.7f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 243 Frost Crystal Cascade
inline constexpr PresetValue p243[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 24.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2800.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.45f }, { ids::asus, 0.0f },
    { ids::ar, 0.4f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 1.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.35f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.5f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 244 The Golden Ladder
inline constexpr PresetValue p244[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.2f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.7f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.4f },
    { ids::settle, 0.6f }, { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::mojo, 0.2f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.35f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 245 Spectral Wanderer
inline constexpr PresetValue p245[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.55f }, { ids::fenv, 0.3f }, { ids::fdrive, 2.5f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 2.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.4f }, { ids::asus, 0.6f },
    { ids::ar, 0.4f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::arpon, 1.0f }, { ids::arpmode, 3.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.7f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.7f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 246 Muspelheim Sparks
inline constexpr PresetValue p246[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.3f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.5f }, { ids::fdrive, 4.0f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.125f }, { ids::asus, 0.1f },
    { ids::ar, 0.08f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 3.0f }, { ids::arpdiv, 0.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.25f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.65f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.3f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 247 Well of Urd
inline constexpr PresetValue p247[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.361f }, { ids::asus, 0.0f },
    { ids::ar, 0.301f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 1.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.7f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.5f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 248 Runes of the Wanderer
inline constexpr PresetValue p248[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1100.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.2f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 3.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.2f }, { ids::arpsaga, 0.55f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.5f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 249 The Skald's First Verse
inline constexpr PresetValue p249[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.38f }, { ids::sub, 0.28f }, { ids::cutoff, 2400.0f },
    { ids::reso, 0.5f }, { ids::fenv, 0.62f }, { ids::fdrive, 2.2f }, { ids::fmode, 0.0f },
    { ids::fa, 0.003f }, { ids::fd, 0.2f }, { ids::fsus, 0.12f }, { ids::fr, 0.2f }, { ids::aa, 0.002f },
    { ids::ad, 0.18f }, { ids::asus, 0.25f }, { ids::ar, 0.28f }, { ids::arpon, 1.0f }, { ids::arpmode, 3.0f },
    { ids::arpdiv, 3.0f }, { ids::arpoct, 1.0f }, { ids::arpgate, 0.45f }, { ids::arpswing, 0.24f },
    { ids::arpsaga, 0.62f }, { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::osync, 0.0f },
    { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::uvoices, 1.0f },
    { ids::udetune, 0.105f }, { ids::width, 0.662f }, { ids::voicemode, 0.0f }, { ids::fkey, 0.274f },
    { ids::fvel, 0.465f }, { ids::bridge, 0.601f }, { ids::rvbmix, 0.142f }, { ids::rvbsize, 0.392f },
    { ids::echodiv, 1.0f }, { ids::echofb, 0.457f }, { ids::echomix, 0.228f }, { ids::async, 1.0f },
    { ids::addiv, 1.0f }, { ids::ardiv, 1.0f }, { ids::out, 0.0f }
};
// 250 Bridge of Whispered Fates
inline constexpr PresetValue p250[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.125f }, { ids::asus, 0.1f },
    { ids::ar, 0.08f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 3.0f }, { ids::arpdiv, 1.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.4f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.8f }, { ids::bloom, 0.0f },
    { ids::breath, 0.2f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 251 Ravens Counting Stars
inline constexpr PresetValue p251[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.3f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2800.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.45f }, { ids::asus, 0.0f },
    { ids::ar, 0.4f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.25f }, { ids::arpswing, 0.3f }, { ids::arpsaga, 0.6f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 1.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.18f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 252 Torchlit Longhouse
inline constexpr PresetValue p252[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1573.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.5f }, { ids::asus, 0.2f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 0.0f },
    { ids::arpgate, 0.65f }, { ids::arpswing, 0.35f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.2f }, { ids::age, 0.6f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.2f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 253 Mistward Ghost Notes
inline constexpr PresetValue p253[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.03f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.2f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 3.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.3f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 1.0f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 4.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 254 The Long Road North
inline constexpr PresetValue p254[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.1f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1320.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.5f }, { ids::asus, 0.2f },
    { ids::ar, 0.3f }, { ids::lforate, 0.07f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 4.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.75f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.35f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 255 Frostglass Cadence
inline constexpr PresetValue p255[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.1f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.0f },
    { ids::ar, 0.25f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 2.0f }, { ids::arpdiv, 3.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.1f }, { ids::arpsaga, 0.2f }, { ids::bloom, 0.5f },
    { ids::settle, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 256 Trickster's Ledger
inline constexpr PresetValue p256[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, -0.3f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1300.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.125f }, { ids::asus, 0.1f },
    { ids::ar, 0.08f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 3.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.35f }, { ids::arpswing, 0.45f }, { ids::arpsaga, 0.75f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 257 Amberhall Procession
inline constexpr PresetValue p257[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.01f }, { ids::ad, 0.6f }, { ids::asus, 0.5f },
    { ids::ar, 0.4f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 0.0f }, { ids::arpdiv, 5.0f }, { ids::arpoct, 1.0f },
    { ids::arpgate, 0.85f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.15f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.55f }, { ids::chorus, 1.0f },
    { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f },
    { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 258 Emberfall Riddles
inline constexpr PresetValue p258[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 700.0f }, { ids::reso, 0.5f }, { ids::fenv, 0.5f }, { ids::fdrive, 2.8f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 0.125f }, { ids::asus, 0.1f },
    { ids::ar, 0.08f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 1.0f }, { ids::arpdiv, 1.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.5f }, { ids::arpswing, 0.2f }, { ids::arpsaga, 0.65f }, { ids::bloom, 0.0f },
    { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f }, { ids::chorus, 1.0f },
    { ids::mojo, 0.25f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 259 Seeress at the Well
inline constexpr PresetValue p259[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.02f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2800.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.16f },
    { ids::fsus, 0.05f }, { ids::fr, 0.15f }, { ids::aa, 0.001f }, { ids::ad, 1.4f }, { ids::asus, 0.0f },
    { ids::ar, 1.4f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::arpon, 1.0f }, { ids::arpmode, 4.0f }, { ids::arpdiv, 5.0f }, { ids::arpoct, 2.0f },
    { ids::arpgate, 0.95f }, { ids::arpswing, 0.0f }, { ids::arpsaga, 0.6f }, { ids::bloom, 0.9f },
    { ids::settle, 0.4f }, { ids::breath, 0.2f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
