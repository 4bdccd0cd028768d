// What the commands need of the loaded modules. host/sds implements it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace host {

// An argument in an expression typed on the command line.
using Argument = std::variant<int, double, std::string>;

class Applications {
public:
    virtual ~Applications() = default;

    virtual bool Defines(std::string_view function) const = 0;
    // Gives the real that the function returned, if any.
    virtual std::optional<double> Call(std::string_view function, std::span<const Argument> arguments) = 0;
    // Sends an SDS_CB... event to the modules' callbacks.
    virtual void Notify(int event) = 0;
    // Sends the load request again.
    virtual void Reload() = 0;
};

} // namespace host
