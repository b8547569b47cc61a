#pragma once

#include <QImage>
#include <QString>

#include "link/qr_code.h"

// Whether `image`, a QR code with its quiet zone and nothing around, shows the symbol of
// `text`: the centre of every module is sampled.
inline bool image_encodes(const QImage& image, const QString& text)
{
    const QrMatrix matrix = make_qr_matrix(text.toStdString());
    const double module = image.width() / double(matrix.size() + 2 * QR_QUIET_ZONE);
    for (int y = 0; y < matrix.size(); ++y) {
        for (int x = 0; x < matrix.size(); ++x) {
            const QPoint centre(int((x + QR_QUIET_ZONE + 0.5) * module), int((y + QR_QUIET_ZONE + 0.5) * module));
            if ((qGray(image.pixel(centre)) < 128) != matrix.dark(x, y))
                return false;
        }
    }
    return true;
}
