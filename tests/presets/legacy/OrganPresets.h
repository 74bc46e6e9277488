// Organ presets, rows 282 to 302 of the factory bank.
// Spelled out from scripts/bank/sheet_organ.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 282 Gospel Tonewheel
inline constexpr PresetValue p282[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.4f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 6000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.417f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.01f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.4f },
    { ids::chorus, 3.0f }, { ids::mojo, 0.25f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 283 Smoke and Thunder
inline constexpr PresetValue p283[] = {
    { ids::o1shape, 0.2f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 3.5f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.38f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.2f }, { ids::age, 0.6f },
    { ids::chorus, 2.0f }, { ids::mojo, 0.45f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 284 Percussion Third
inline constexpr PresetValue p284[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.25f },
    { ids::fsus, 0.3f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.5f }, { ids::asus, 0.318f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.4f },
    { ids::chorus, 2.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 285 Midnight Drawbars
inline constexpr PresetValue p285[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.5f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.437f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.4f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 286 Full Registration
inline constexpr PresetValue p286[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.25f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 8000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.684f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.4f },
    { ids::chorus, 2.0f }, { ids::mojo, 0.15f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 287 Cathedral Bloom
inline constexpr PresetValue p287[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.2f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.15f }, { ids::ad, 0.08f }, { ids::asus, 0.3f },
    { ids::ar, 0.4f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.9f }, { ids::settle, 2.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.4f }, { ids::out, 0.0f }
};
// 288 Purple Stab
inline constexpr PresetValue p288[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 4.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.3f }, { ids::asus, 0.285f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.15f }, { ids::age, 0.5f },
    { ids::chorus, 3.0f }, { ids::mojo, 0.5f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 289 Breath of the Choir
inline constexpr PresetValue p289[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.2f }, { ids::noise, 0.03f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1600.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.3f }, { ids::ad, 0.08f }, { ids::asus, 0.582f },
    { ids::ar, 0.8f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.6f }, { ids::settle, 1.5f }, { ids::breath, 0.3f }, { ids::bridge, 0.35f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 290 Pedal Runes
inline constexpr PresetValue p290[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 0.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.3f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.1f }, { ids::ad, 0.08f }, { ids::asus, 0.437f },
    { ids::ar, 0.4f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.6f }, { ids::settle, 1.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 291 Vintage Whirlwind
inline constexpr PresetValue p291[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 6000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.468f },
    { ids::ar, 0.06f }, { ids::lforate, 7.0f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.12f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.1f }, { ids::age, 0.7f },
    { ids::chorus, 3.0f }, { ids::mojo, 0.2f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 292 Vox Continental Ghost
inline constexpr PresetValue p292[] = {
    { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2800.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.35f },
    { ids::ar, 0.06f }, { ids::lforate, 5.6f }, { ids::lfopitch, 0.018f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.5f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 293 Farfisa Compact Reed
inline constexpr PresetValue p293[] = {
    { ids::o1shape, 0.9f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.15f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.26f },
    { ids::ar, 0.06f }, { ids::lforate, 6.8f }, { ids::lfopitch, 0.016f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.5f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 294 Glimmra Combo Bright
inline constexpr PresetValue p294[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.28f },
    { ids::ar, 0.06f }, { ids::lforate, 6.0f }, { ids::lfopitch, 0.014f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.2f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 295 Sixties Thin Line
inline constexpr PresetValue p295[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f },
    { ids::o2oct, 3.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.1f },
    { ids::noise, 0.0f }, { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.1f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 2.0f }, { ids::fa, 0.001f },
    { ids::fd, 0.05f }, { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f },
    { ids::asus, 0.767f }, { ids::ar, 0.06f }, { ids::lforate, 6.0f }, { ids::lfopitch, 0.014f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.1f },
    { ids::age, 0.65f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 296 Runes of Marrowick
inline constexpr PresetValue p296[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.9f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.48f }, { ids::sub, 0.18f }, { ids::noise, 0.0f },
    { ids::cutoff, 5400.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.25f }, { ids::fdrive, 2.2f },
    { ids::fmode, 0.0f }, { ids::fa, 0.003f }, { ids::fd, 0.18f }, { ids::fsus, 0.85f }, { ids::fr, 0.08f },
    { ids::aa, 0.003f }, { ids::ad, 0.12f }, { ids::asus, 0.92f }, { ids::ar, 0.1f }, { ids::fenvon, 1.0f },
    { ids::lfoon, 1.0f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.05f }, { ids::age, 0.4f },
    { ids::chorus, 2.0f }, { ids::out, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.276f },
    { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.087f },
    { ids::width, 0.699f }, { ids::voicemode, 0.0f }, { ids::fkey, 0.552f }, { ids::fvel, 0.154f },
    { ids::bridge, 0.331f }, { ids::rvbmix, 0.143f }, { ids::rvbsize, 0.653f }, { ids::echodiv, 4.0f },
    { ids::echofb, 0.233f }, { ids::echomix, 0.145f }
};
// 297 Full Draw Grit
inline constexpr PresetValue p297[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.55f }, { ids::sub, 0.5f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 5.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.363f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.4f },
    { ids::chorus, 3.0f }, { ids::mojo, 0.4f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 298 Chapel of the Bridge
inline constexpr PresetValue p298[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.2f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.004f }, { ids::ad, 0.08f }, { ids::asus, 0.25f },
    { ids::ar, 0.4f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.8f }, { ids::settle, 3.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.5f },
    { ids::age, 0.3f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.34f }, { ids::out, 0.0f }
};
// 299 Ace Tone Whisper
inline constexpr PresetValue p299[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.01f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.426f },
    { ids::ar, 0.06f }, { ids::lforate, 6.0f }, { ids::lfopitch, 0.01f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.05f }, { ids::age, 0.75f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 300 Yggdrasil Percussion
inline constexpr PresetValue p300[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.18f },
    { ids::fsus, 0.2f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.4f }, { ids::asus, 0.358f },
    { ids::ar, 0.06f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.008f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.5f }, { ids::settle, 1.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f },
    { ids::age, 0.4f }, { ids::chorus, 2.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 301 Beat Club Overtone
inline constexpr PresetValue p301[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.12f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.1f }, { ids::fdrive, 2.5f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.002f }, { ids::ad, 0.006f }, { ids::asus, 0.25f },
    { ids::ar, 0.06f }, { ids::lforate, 6.0f }, { ids::lfopitch, 0.014f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.5f },
    { ids::chorus, 0.0f }, { ids::mojo, 0.2f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 302 Midnight Combo Swell
inline constexpr PresetValue p302[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1150.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.0f }, { ids::fmode, 1.0f }, { ids::fa, 0.4f }, { ids::fd, 0.05f },
    { ids::fsus, 0.8f }, { ids::fr, 0.05f }, { ids::aa, 0.35f }, { ids::ad, 0.006f }, { ids::asus, 0.261f },
    { ids::ar, 0.5f }, { ids::lforate, 6.0f }, { ids::lfopitch, 0.012f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.5f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
