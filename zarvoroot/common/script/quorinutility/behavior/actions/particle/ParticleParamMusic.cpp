#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleParamMusic.h"

#include <algorithm>
#include <cmath>

#include "platform/host/effect/EffectParticles.h"
#include "zarvoroot/common/script/soundplayer.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::behavior {

namespace {

// The first two numbers of a "volume,value,..." text.
std::optional<ParticleParamMusic::Point> readPoint(const Json& v) {
    if (!v.is_string()) return std::nullopt;
    const auto pieces = split(v.get<std::string>(), ",");
    if (pieces.size() < 2) return std::nullopt;
    double n[2];
    for (int i = 0; i < 2; ++i) {
        char* end = nullptr;
        n[i] = std::strtod(pieces[i].c_str(), &end);
        if (end == pieces[i].c_str() || *end != '\0' || !std::isfinite(n[i])) return std::nullopt;
    }
    return ParticleParamMusic::Point{n[0], n[1]};
}

// The component an "OFFSETX" or "SCALEZ" name selects, or -1.
int axisOf(const std::string& name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    const char axis = name.back();
    return axis >= 'X' && axis <= 'Z' ? axis - 'X' : -1;
}

}  // namespace

ParticleParamMusic::ParticleParamMusic(const Json& props) : EffectAction("ParticleParamMusic", props) {
    paramname = textProperty("paramname");
    if (!properties.is_object()) return;
    for (const auto& [k, v] : properties.items()) {
        if (k.find("curve") == std::string::npos) continue;
        if (auto p = readPoint(v)) {
            curve.push_back(*p);
        } else {
            WARNING("ParticleParamMusic: curve point skipped: " + k);
        }
    }
    std::stable_sort(curve.begin(), curve.end(),
                     [](const Point& a, const Point& b) { return a.volume < b.volume; });
    if (curve.empty()) WARNING("ParticleParamMusic: no curve point, the node changes nothing");
}

double ParticleParamMusic::valueAt(double volume) const {
    if (volume <= curve.front().volume) return curve.front().value;
    if (volume >= curve.back().volume) return curve.back().value;
    auto hi = std::upper_bound(curve.begin(), curve.end(), volume,
                               [](double v, const Point& p) { return v < p.volume; });
    auto lo = hi - 1;
    if (volume == lo->volume) return lo->value;
    const double f = (volume - lo->volume) / (hi->volume - lo->volume);
    return lo->value + f * (hi->value - lo->value);
}

tvk::Status ParticleParamMusic::tick(tvk::Tick& tick) {
    if (curve.empty()) return tvk::Status::SUCCESS;
    auto* systems = need<const std::vector<host::EffectParticles*>>(tick, key::particlescope);
    if (!systems) return tvk::Status::FAILURE;
    const auto value = static_cast<float>(valueAt(soundplayer::GetVolume()));
    const int offsetAxis = axisOf(paramname, "OFFSET");
    const int scaleAxis = axisOf(paramname, "SCALE");
    for (auto* p : *systems) {
        if (offsetAxis >= 0) {
            p->globaloffset[offsetAxis] = value;
        } else if (scaleAxis >= 0) {
            p->globalscale[scaleAxis] = value;
        } else {
            p->SetParamMultipiler(paramname, value);
        }
        p->SetGlobalOffset(p->globaloffset);
        p->SetGlobalScale(p->globalscale);
    }
    return tvk::Status::SUCCESS;
}

}  // namespace zarvoroot::behavior
