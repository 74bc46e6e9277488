// FX presets, rows 317 to 344 of the factory bank.
// Spelled out from scripts/bank/sheet_fx.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 317 Rainbow Bridge Riser
inline constexpr PresetValue p317[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.1f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.35f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 200.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.8f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 6.0f }, { ids::fd, 3.0f },
    { ids::fsus, 1.0f }, { ids::fr, 2.0f }, { ids::aa, 2.0f }, { ids::ad, 2.0f }, { ids::asus, 1.0f },
    { ids::ar, 2.0f }, { ids::lforate, 0.15f }, { ids::lfopitch, 0.02f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 318 Glimmra Uprush
inline constexpr PresetValue p318[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.15f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 150.0f }, { ids::reso, 0.55f }, { ids::fenv, 0.9f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 3.5f }, { ids::fd, 3.0f },
    { ids::fsus, 0.9f }, { ids::fr, 2.0f }, { ids::aa, 2.0f }, { ids::ad, 2.0f }, { ids::asus, 0.8f },
    { ids::ar, 2.0f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 0.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.1f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.6f }, { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.45f }, { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 319 Ragnarok Impact
inline constexpr PresetValue p319[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 0.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.6f }, { ids::noise, 0.25f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 439.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.8f }, { ids::fdrive, 5.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 1.5f },
    { ids::fsus, 0.0f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 6.0f }, { ids::asus, 0.0f },
    { ids::ar, 6.0f }, { ids::lforate, 0.3f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::mojo, 0.5f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.45f }, { ids::out, 0.0f }
};
// 320 Muspell Downsweep
inline constexpr PresetValue p320[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.2f },
    { ids::cutoff, 8000.0f }, { ids::reso, 0.5f }, { ids::fenv, -0.8f }, { ids::fdrive, 3.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 4.0f },
    { ids::fsus, 0.0f }, { ids::fr, 2.0f }, { ids::aa, 0.01f }, { ids::ad, 2.0f }, { ids::asus, 0.573f },
    { ids::ar, 2.0f }, { ids::lforate, 0.3f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 321 Laser Runes
inline constexpr PresetValue p321[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.6f },
    { ids::cutoff, 4000.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.4f }, { ids::asus, 0.713f },
    { ids::ar, 0.3f }, { ids::lforate, 9.0f }, { ids::lfodiv, 0.0f }, { ids::lfopitch, 0.3f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.9f },
    { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 0.0f }, { ids::echofb, 0.55f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 322 Yggdrasil Drone
inline constexpr PresetValue p322[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 2.0f }, { ids::ad, 2.0f }, { ids::asus, 1.0f },
    { ids::ar, 2.0f }, { ids::lforate, 0.05f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.3f },
    { ids::bloom, 0.8f }, { ids::settle, 6.0f }, { ids::breath, 0.4f }, { ids::bridge, 0.6f },
    { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 323 Alarm of the Watchman
inline constexpr PresetValue p323[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f },
    { ids::o2oct, 2.0f }, { ids::o2fine, 13.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.1f },
    { ids::noise, 0.0f }, { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.2f },
    { ids::width, 0.8f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1800.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.0f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f },
    { ids::fd, 3.0f }, { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.01f }, { ids::ad, 2.0f },
    { ids::asus, 0.28f }, { ids::ar, 2.0f }, { ids::lforate, 3.0f }, { ids::lfopitch, 0.6f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f },
    { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.1f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 324 Frostbite Wind
inline constexpr PresetValue p324[] = {
    { ids::o1on, 0.0f }, { ids::o2on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f },
    { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f }, { ids::o2fine, 13.0f }, { ids::oscmix, 0.0f },
    { ids::sub, 0.0f }, { ids::noise, 0.4f }, { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f },
    { ids::udetune, 0.2f }, { ids::width, 0.8f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f },
    { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1500.0f }, { ids::reso, 0.6f },
    { ids::fenv, 0.2f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 2.0f },
    { ids::fa, 3.0f }, { ids::fd, 3.0f }, { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f },
    { ids::ad, 2.0f }, { ids::asus, 1.0f }, { ids::ar, 2.0f }, { ids::lforate, 0.15f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.5f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.6f }, { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.45f }, { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 325 Heimdall Horn
inline constexpr PresetValue p325[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 400.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.8f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f }, { ids::asus, 1.0f },
    { ids::ar, 2.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.01f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.6f }, { ids::echomix, 0.25f },
    { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.45f }, { ids::out, 0.0f }
};
// 326 Void Collapse
inline constexpr PresetValue p326[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 0.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.1f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.4f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.35f }, { ids::fenv, -0.7f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 5.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f }, { ids::asus, 1.0f },
    { ids::ar, 2.0f }, { ids::lforate, 0.6f }, { ids::lfopitch, 0.15f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.8f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.4f }, { ids::out, 0.0f }
};
// 327 Sputtering Beacon
inline constexpr PresetValue p327[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.5f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.984f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 1.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.7f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.9f }, { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 0.0f },
    { ids::echofb, 0.55f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 328 Overtone Ascension
inline constexpr PresetValue p328[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.3f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 600.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 5.0f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f }, { ids::asus, 1.0f },
    { ids::ar, 2.0f }, { ids::lforate, 0.1f }, { ids::lfopitch, 0.04f }, { ids::lfocut, 0.2f },
    { ids::bloom, 1.0f }, { ids::settle, 1.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f },
    { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 329 Niflheim Whoosh
inline constexpr PresetValue p329[] = {
    { ids::o1on, 0.0f }, { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f },
    { ids::o2oct, 1.0f }, { ids::o2fine, 13.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.0f },
    { ids::noise, 0.35f }, { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f },
    { ids::width, 0.8f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 300.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.7f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 3.0f }, { ids::fa, 1.5f },
    { ids::fd, 2.0f }, { ids::fsus, 0.0f }, { ids::fr, 2.0f }, { ids::aa, 1.0f }, { ids::ad, 1.5f },
    { ids::asus, 0.899f }, { ids::ar, 1.5f }, { ids::lforate, 0.5f }, { ids::lfopitch, 0.0f },
    { ids::lfocut, 0.2f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f },
    { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 330 Odin's Descent
inline constexpr PresetValue p330[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::glide, 0.75f }, { ids::voicemode, 2.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f },
    { ids::width, 0.8f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 4500.0f }, { ids::reso, 0.35f }, { ids::fenv, -0.4f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f },
    { ids::fd, 4.0f }, { ids::fsus, 0.2f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f },
    { ids::asus, 1.0f }, { ids::ar, 2.0f }, { ids::lforate, 0.08f }, { ids::lfopitch, 0.25f },
    { ids::lfocut, 0.2f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f },
    { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 331 Glitch Oracle
inline constexpr PresetValue p331[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.45f },
    { ids::cutoff, 2400.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.578f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 0.0f },
    { ids::lfopitch, 0.1f }, { ids::lfocut, 0.5f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.9f }, { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 0.0f },
    { ids::echofb, 0.55f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 332 Fractured Glimmra
inline constexpr PresetValue p332[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -37.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.3f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.65f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.4f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfopitch, 0.1f },
    { ids::lfocut, 0.5f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.9f },
    { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 0.0f }, { ids::echofb, 0.55f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 333 Bit Rot Runes
inline constexpr PresetValue p333[] = {
    { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 1.0f }, { ids::pwidth, 0.55f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.45f },
    { ids::cutoff, 2400.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.3f }, { ids::fdrive, 6.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.255f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 0.0f },
    { ids::lfopitch, 0.1f }, { ids::lfocut, 0.3f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.05f }, { ids::age, 1.0f }, { ids::chorus, 1.0f }, { ids::mojo, 0.4f },
    { ids::echodiv, 0.0f }, { ids::echofb, 0.55f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f },
    { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 334 Static Seer
inline constexpr PresetValue p334[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.3f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2200.0f }, { ids::reso, 0.7f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 2.0f }, { ids::fa, 3.0f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f }, { ids::asus, 1.0f },
    { ids::ar, 2.0f }, { ids::lforate, 7.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.4f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 335 Chaos Loom
inline constexpr PresetValue p335[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 27.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.8f },
    { ids::cutoff, 2400.0f }, { ids::reso, 0.6f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.585f },
    { ids::ar, 0.3f }, { ids::lforate, 0.25f }, { ids::lfodiv, 0.0f }, { ids::lfopitch, 0.2f },
    { ids::lfocut, 0.6f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.9f },
    { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 0.0f }, { ids::echofb, 0.55f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 336 Wyrd Machine
inline constexpr PresetValue p336[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 50.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.55f },
    { ids::cutoff, 250.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 3.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 1.0f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 3.0f },
    { ids::lfopitch, 0.05f }, { ids::lfocut, 0.5f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.9f }, { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 0.0f },
    { ids::echofb, 0.55f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 337 Ratatosk Scramble
inline constexpr PresetValue p337[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::glide, 0.05f }, { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f },
    { ids::width, 0.8f }, { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.45f }, { ids::cutoff, 3000.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.3f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f },
    { ids::fd, 0.2f }, { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.2f },
    { ids::asus, 0.6f }, { ids::ar, 0.3f }, { ids::lforate, 12.0f }, { ids::lfodiv, 0.0f },
    { ids::lfopitch, 0.45f }, { ids::lfocut, 0.5f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.9f }, { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 0.0f },
    { ids::echofb, 0.55f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 338 Broken Halo
inline constexpr PresetValue p338[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -47.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.6f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 600.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 3.0f }, { ids::asus, 1.0f },
    { ids::ar, 3.0f }, { ids::lforate, 0.3f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.9f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.45f }, { ids::out, 0.0f }
};
// 339 Ghost Protocol
inline constexpr PresetValue p339[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.08f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1000.0f }, { ids::reso, 0.5f }, { ids::fenv, 0.6f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 3.0f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f }, { ids::asus, 0.621f },
    { ids::ar, 2.0f }, { ids::lforate, 0.35f }, { ids::lfopitch, 0.08f }, { ids::lfocut, 0.35f },
    { ids::bloom, 0.0f }, { ids::breath, 0.6f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.65f }, { ids::echomix, 0.25f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 340 Voltage Wraith
inline constexpr PresetValue p340[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 21.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.6f }, { ids::fdrive, 4.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f }, { ids::asus, 0.573f },
    { ids::ar, 2.0f }, { ids::lforate, 0.4f }, { ids::lfopitch, 0.12f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::mojo, 0.3f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 341 Stutter Seidr
inline constexpr PresetValue p341[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.627f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfodiv, 0.0f },
    { ids::lfopitch, 0.0f }, { ids::lfocut, 0.9f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f },
    { ids::bridge, 0.9f }, { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 1.0f },
    { ids::echofb, 0.5f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 342 Corrupted Oath
inline constexpr PresetValue p342[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.8f },
    { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.7f },
    { ids::cutoff, 2400.0f }, { ids::reso, 0.45f }, { ids::fenv, 0.3f }, { ids::fdrive, 8.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.258f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfosync, 1.0f }, { ids::lfopitch, 0.1f },
    { ids::lfocut, 0.4f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.3f },
    { ids::age, 0.95f }, { ids::chorus, 1.0f }, { ids::mojo, 0.6f }, { ids::echodiv, 0.0f },
    { ids::echofb, 0.55f }, { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 343 Null Fjord
inline constexpr PresetValue p343[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f },
    { ids::o2oct, 2.0f }, { ids::o2fine, 13.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.1f },
    { ids::noise, 0.06f }, { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f },
    { ids::width, 0.8f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 250.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 3.0f },
    { ids::fd, 3.0f }, { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f },
    { ids::asus, 0.444f }, { ids::ar, 2.0f }, { ids::lforate, 0.05f }, { ids::lfopitch, 0.0f },
    { ids::lfocut, 0.3f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f },
    { ids::age, 0.3f }, { ids::chorus, 1.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.7f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.5f }, { ids::out, 0.0f }
};
// 344 Screaming Aesir
inline constexpr PresetValue p344[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 13.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.1f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.3f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 800.0f }, { ids::reso, 0.85f }, { ids::fenv, 0.7f }, { ids::fdrive, 7.0f },
    { ids::fkey, 0.3f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 2.0f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 2.0f }, { ids::aa, 0.5f }, { ids::ad, 2.0f }, { ids::asus, 0.326f },
    { ids::ar, 2.0f }, { ids::lforate, 6.0f }, { ids::lfopitch, 0.06f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.3f },
    { ids::chorus, 1.0f }, { ids::mojo, 0.5f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
