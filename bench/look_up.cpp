// Prints the nanoseconds that each kind of look-up takes in a drawing with the given number of entities,
// and a tenth as many layers and groups.
#include "host/commands/session.h"
#include "host/drawing/groups.h"
#include "host/sds/names.h"
#include "tests/support/queued_user.h"

#include <chrono>
#include <cstdio>

namespace {

struct Sample {
    sds_name entity;
    std::string handle;
    std::string name; // of its layer and of its group
};

// The same number of samples at any size, spread over the drawing, so that the caches favour neither.
std::vector<Sample> Fill(host::Database& drawing, int count)
{
    std::vector<Sample> samples;
    for (int index = 0; index < count; ++index) {
        const std::string name = "N" + std::to_string(index / 10);
        const host::Object& line =
            drawing.AddEntity(host::Record(host::Type::Line, {{host::code::kLayer, name}}));
        if (index % 10 == 0)
            host::CreateGroup(drawing, name, "", true, false);
        if (index % (count / 100) == 0)
            samples.push_back({host::NameOf(line), ToString(line.GetHandle()), name});
    }
    return samples;
}

void Time(const char* what, const std::vector<Sample>& samples,
          const std::function<void(const Sample&)>& call)
{
    constexpr int kRounds = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        for (const Sample& sample : samples)
            call(sample);
    }
    const std::chrono::duration<double, std::nano> time = std::chrono::steady_clock::now() - start;
    std::printf("%s %f\n", what, time.count() / kRounds / static_cast<double>(samples.size()));
}

} // namespace

int main(int, char** arguments)
{
    QueuedUser user;
    host::Session session(user);
    const std::vector<Sample> samples = Fill(session.CurrentDrawing(), std::stoi(arguments[1]));
    sds_name all, found;
    sds_ssget("X", nullptr, nullptr, nullptr, all);

    Time("sds_tblobjname", samples, [&](const Sample& s) { sds_tblobjname("LAYER", s.name, found); });
    Time("sds_findGroup", samples, [&](const Sample& s) { sds_findGroup(s.name, found); });
    Time("sds_handent", samples, [&](const Sample& s) { sds_handent(s.handle, found); });
    Time("sds_entgetII", samples, [&](const Sample& s) { sds_relrb(sds_entgetII(s.entity)); });
    Time("sds_entnext", samples, [&](const Sample& s) { sds_entnext(&s.entity, found); });
    Time("sds_ssmemb", samples, [&](const Sample& s) { sds_ssmemb(s.entity, all); });
}
