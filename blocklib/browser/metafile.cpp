#include "blocklib/browser/metafile.h"

#include "platform/system/descriptor.h"

#include <emf2svg.h>
#include <fcntl.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace {

constexpr unsigned kMostSeconds = 5;

bool IsEnhanced(std::string_view bytes)
{
    constexpr std::size_t kSignatureOffset = 40;
    return bytes.size() > kSignatureOffset && bytes.substr(kSignatureOffset).starts_with(" EMF");
}

// The two converters run in a process that ends right after them, so they release nothing.
std::string_view ConvertEmf(std::string& bytes)
{
    generatorOptions options{};
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t size = 0;
    return emf2svg(bytes.data(), bytes.size(), &svg, &size, &options) ? std::string_view(svg, size) : "";
}

std::string_view ConvertWmf(std::string& bytes)
{
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    wmfAPI* api = nullptr;
    wmfD_Rect box{};
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None ||
        wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), std::ssize(bytes)) != wmf_E_None ||
        wmf_scan(api, 0, &box) != wmf_E_None)
        return {};

    auto* output = WMF_SVG_GetData(api);
    output->out = wmf_stream_create(api, nullptr);
    output->bbox = box;
    output->width = static_cast<unsigned>(std::ceil(box.BR.x - box.TL.x));
    output->height = static_cast<unsigned>(std::ceil(box.BR.y - box.TL.y));
    output->flags |= WMF_SVG_INLINE_IMAGES;
    if (wmf_play(api, 0, &box) != wmf_E_None)
        return {};
    char* svg = nullptr;
    unsigned long size = 0;
    wmf_stream_destroy(api, output->out, &svg, &size);
    return {svg, size};
}

[[noreturn]] void ConvertAndExit(std::string bytes, int output) noexcept
{
    const rlimit noCoreFile{};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    alarm(kMostSeconds);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);

    const std::string_view svg = IsEnhanced(bytes) ? ConvertEmf(bytes) : ConvertWmf(bytes);
    _exit(write(output, svg.data(), svg.size()) == std::ssize(svg) ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::string ReadToEnd(const Descriptor& input)
{
    std::string bytes;
    char buffer[1 << 14];
    for (ssize_t count = 0; (count = read(input.Number(), buffer, sizeof buffer)) != 0;) {
        if (count > 0)
            bytes.append(buffer, count);
        else if (errno != EINTR)
            return {};
    }
    return bytes;
}

bool EndsWell(pid_t child)
{
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

} // namespace

// A damaged file can crash either library or keep it busy for ever, so they run in a process of their own.
std::string MetafileToSvg(const std::string& bytes)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return {};
    const Descriptor input(ends[0]);
    const pid_t child = fork();
    if (child == 0)
        ConvertAndExit(bytes, ends[1]);
    close(ends[1]);
    const std::string svg = ReadToEnd(input);
    return child > 0 && EndsWell(child) ? svg : "";
}
