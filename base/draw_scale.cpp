/*
 * Hands the drawing scale to the other modules, always answering 1.
 */
#include "base/corvane.h"
#include "modulekit/config_records.h"

int CMechConfig::GetVLDrawScale(double& scale)
{
    scale = ReadDrawScale();
    return 1;
}
