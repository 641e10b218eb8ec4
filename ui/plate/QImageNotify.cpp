#include "ui/plate/QImageNotify.h"

namespace Wyn {

QImageNotify::~QImageNotify()
{
    qDeleteAll(m_images);
    m_images.clear();
}

} // namespace Wyn
