// The size that a library drawing carries in three invisible attributes, and scaling a reference to a size.
#pragma once

#include "hostlib/owners.h"

#include <vector>

// The definitions of XSIZE, YSIZE and ZSIZE, added to the drawing at the base point.
std::vector<sds_name> MakeSizeAttributes(const sds_point& base, const sds_point& size);
bool IsSizeDefinition(const sds_name& entity);

// A size without its attribute is 1. These two answer 0 for what is no block reference, and else 1.
int GetBlockSizeAttributes(const sds_name& reference, double& x, double& y, double& z);
int SetInsertScale(const sds_name& reference, double x, double y, double z);
// The stored size; along an axis without its attribute, as of a drawing added to the library as it was, the
// extent of the reference at scale 1.
sds_point GetBlockSize(const sds_name& reference);

// The factor that turns the stored size into the wanted one; 1 along an axis on which the block is flat.
double ScaleFactor(double size, double storedSize);
void ApplyBlockSize(const sds_name& reference, double sizeX, double sizeY);
