#pragma once

#include <QImage>

// The two pictures of the error form, drawn at run time: the background that fills the form
// (479 x 209) and the icon beside the message (48 x 49).
namespace ErrorFormPictures {
QImage background();
QImage icon();
} // namespace ErrorFormPictures
