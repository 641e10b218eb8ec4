#include "ui/talk/CMixer.h"

#include <alsa/asoundlib.h>

namespace Wyn {

namespace {

// One open simple mixer; closed with the object.
class OpenMixer {
public:
    explicit OpenMixer(const std::string& device)
    {
        if (snd_mixer_open(&m_h, 0) < 0) {
            m_h = nullptr;
            return;
        }
        if (snd_mixer_attach(m_h, device.c_str()) < 0 || snd_mixer_selem_register(m_h, nullptr, nullptr) < 0 ||
            snd_mixer_load(m_h) < 0) {
            snd_mixer_close(m_h);
            m_h = nullptr;
        }
    }
    ~OpenMixer()
    {
        if (m_h)
            snd_mixer_close(m_h);
    }
    bool IsOpen() const { return m_h != nullptr; }
    // The line's element with a volume (or switch) control of its direction.
    snd_mixer_elem_t* Find(const CMixer::Line& line, bool wantSwitch) const
    {
        for (const char* name : {line.element, line.fallback}) {
            if (!name)
                continue;
            snd_mixer_selem_id_t* sid = nullptr;
            snd_mixer_selem_id_alloca(&sid);
            snd_mixer_selem_id_set_index(sid, 0);
            snd_mixer_selem_id_set_name(sid, name);
            snd_mixer_elem_t* e = snd_mixer_find_selem(m_h, sid);
            if (!e)
                continue;
            const bool has =
                line.capture
                    ? (wantSwitch ? snd_mixer_selem_has_capture_switch(e) : snd_mixer_selem_has_capture_volume(e))
                    : (wantSwitch ? snd_mixer_selem_has_playback_switch(e) : snd_mixer_selem_has_playback_volume(e));
            if (has)
                return e;
        }
        return nullptr;
    }

private:
    snd_mixer_t* m_h = nullptr;
};

bool Range(snd_mixer_elem_t* e, bool capture, long* min, long* max)
{
    const int rc = capture ? snd_mixer_selem_get_capture_volume_range(e, min, max)
                           : snd_mixer_selem_get_playback_volume_range(e, min, max);
    return rc == 0 && *max > 0;
}

// -1 when the value cannot be read.
long ReadVolume(snd_mixer_elem_t* e, bool capture)
{
    long v = 0;
    const int rc = capture ? snd_mixer_selem_get_capture_volume(e, SND_MIXER_SCHN_FRONT_LEFT, &v)
                           : snd_mixer_selem_get_playback_volume(e, SND_MIXER_SCHN_FRONT_LEFT, &v);
    return rc == 0 ? v : -1;
}

} // namespace

CMixer::CMixer() : CMixer(100) {}

CMixer::CMixer(int scale) : CMixer(scale, {}) {}

CMixer::CMixer(int scale, std::vector<std::string> devices) : m_nScale(scale), m_devices(std::move(devices))
{
    if (m_devices.empty())
        m_devices.push_back("default");
}

CMixer::~CMixer() = default;

CMixer::Line CMixer::LineOf(int kind)
{
    // Sources of the playback mix and the recording input; every destination is the playback master.
    switch (kind) {
    case 4: return {"Capture", "Mic", true};
    case 3: return {"Line", nullptr, false};
    case 6: return {"CD", nullptr, false};
    case 8: return {"PC Speaker", "Beep", false};
    case 9: return {"PCM", nullptr, false};
    case 21:
    case 22:
    case 23: return {"Capture", nullptr, true};
    default: return {"Master", "PCM", false};
    }
}

int CMixer::ToScale(unsigned value, unsigned max, int scale)
{
    if (max == 0)
        return 0;
    const unsigned product = value * unsigned(scale);
    unsigned q = product / max;
    const float fraction = float(product % max) / float(max);
    if (fraction >= 0.5f)
        ++q;
    return int(q);
}

long CMixer::FromScale(int level, long max, int scale)
{
    return scale == 0 ? 0 : long(int32_t(level * max / scale));
}

int CMixer::GetVolume(int kind)
{
    const Line line = LineOf(kind);
    int result = 0;
    for (const std::string& device : m_devices) {
        OpenMixer m(device);
        if (!m.IsOpen())
            continue;
        snd_mixer_elem_t* e = m.Find(line, false);
        long min = 0, max = 0;
        if (!e || !Range(e, line.capture, &min, &max))
            continue;
        const long v = ReadVolume(e, line.capture);
        if (v >= 0)
            result = ToScale(unsigned(v), unsigned(max), m_nScale);
    }
    return result;
}

bool CMixer::SetVolume(int kind, int level)
{
    const Line line = LineOf(kind);
    bool taken = false;
    for (const std::string& device : m_devices) {
        OpenMixer m(device);
        if (!m.IsOpen())
            continue;
        snd_mixer_elem_t* e = m.Find(line, false);
        long min = 0, max = 0;
        if (!e || !Range(e, line.capture, &min, &max))
            continue;
        const long v = FromScale(level, max, m_nScale);
        const int rc =
            line.capture ? snd_mixer_selem_set_capture_volume_all(e, v) : snd_mixer_selem_set_playback_volume_all(e, v);
        taken = taken || rc == 0;
    }
    return taken;
}

bool CMixer::GetMute(int kind)
{
    const Line line = LineOf(kind);
    OpenMixer m(m_devices.front());
    snd_mixer_elem_t* e = m.IsOpen() ? m.Find(line, true) : nullptr;
    if (!e)
        return false;
    int on = 1; // the switch is on while the line sounds
    const int rc = line.capture ? snd_mixer_selem_get_capture_switch(e, SND_MIXER_SCHN_FRONT_LEFT, &on)
                                : snd_mixer_selem_get_playback_switch(e, SND_MIXER_SCHN_FRONT_LEFT, &on);
    return rc == 0 && on == 0;
}

bool CMixer::SetMute(int kind, bool mute)
{
    const Line line = LineOf(kind);
    OpenMixer m(m_devices.front());
    snd_mixer_elem_t* e = m.IsOpen() ? m.Find(line, true) : nullptr;
    if (!e)
        return false;
    const int value = mute ? 0 : 1;
    return (line.capture ? snd_mixer_selem_set_capture_switch_all(e, value)
                         : snd_mixer_selem_set_playback_switch_all(e, value)) == 0;
}

} // namespace Wyn
