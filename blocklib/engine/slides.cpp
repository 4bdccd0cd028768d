#include "blocklib/engine/slides.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace {

// The old slide goes first: better none than one of another drawing.
void ReplaceSlide(const CString& slide)
{
    DeleteFile(slide);
    sds_command(RTSTR, "MSLIDE", RTSTR, slide);
}

} // namespace

int MakeSlide(const CString& name, const sds_point& viewDirection)
{
    sds_command(RTSTR, "VPOINT", RT3DPOINT, viewDirection);
    sds_command(RTSTR, "HIDE");
    ReplaceSlide(name + ".sld");
    return 1;
}

int MakeSlideForFile(const CString& path)
{
    if (!EqualsNoCase(ExtensionOf(path), ".dwg") || sds_command(RTSTR, "OPEN", RTSTR, path) != RTNORM)
        return RTERROR;
    const CString name = FileNameOf(path);
    sds_command(RTSTR, ".ZOOM", RTSTR, "E");
    ReplaceSlide(path.substr(0, path.size() - name.size()) + ToLower(WithExtension(name, ".sld")));
    sds_command(RTSTR, "CLOSE", RTSTR, "N");
    return 1;
}
