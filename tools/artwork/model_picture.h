#pragma once

#include "model_catalogue.h"

#include <QImage>

// The 167 x 155 opaque picture of one camera model, its name in a label at the bottom.
QImage RenderModelPicture(const ModelArt& model);
