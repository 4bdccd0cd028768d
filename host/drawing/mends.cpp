/*
 * Keeps one count for each kind of mend and turns the counts above zero into a single sentence for
 * the user, worded from a table that is indexed by kind.
 */
#include "host/drawing/mends.h"

#include <algorithm>
#include <string_view>

namespace host {
namespace {

// In the order of Mend.
constexpr std::string_view kNames[] = {
    "以名称代替句柄的引用",
    "无效的引用",
    "重复或无效的句柄",
    "句柄种子 ($HANDSEED)",
    "多余的段结束 (ENDSEC)",
    "缺少的段结束 (ENDSEC)",
    "缺少的文件结束 (EOF)",
    "重复的段",
    "无效的系统变量",
    "缺少的块结束 (ENDBLK)",
    "重复的块定义",
    "位置不对的实体",
    "缺少的序列结束 (SEQEND)",
    "重复的表或表记录",
    "不符合代码页的文字",
    "无法解码、按原样保留的文字",
    "包含自身的块参照",
};

} // namespace

bool Mends::Any() const
{
    return std::ranges::any_of(m_counts, [](int count) { return count > 0; });
}

std::string Mends::Describe() const
{
    // Describe() reads kNames by kind, so both arrays must be equally long; their order is not
    // checked here.
    static_assert(std::size(kNames) == std::tuple_size_v<decltype(m_counts)>);
    std::string line;
    for (std::size_t kind = 0; kind < m_counts.size(); ++kind) {
        if (m_counts[kind] > 0)
            line.append(line.empty() ? "" : "，").append(kNames[kind]) +=
                " " + std::to_string(m_counts[kind]) + " 处";
    }
    return line.empty() ? line : "已修复图形文件中的问题：" + line + "。";
}

} // namespace host
