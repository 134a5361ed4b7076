/*
 * Decodes the field's bytes into an image and draws a scaled copy in the label; showing the field
 * decodes again, a resize only redraws.
 */
#include "system/ui/editors/SYS_DBImage.h"

#include "system/data/datasets/SYS_Field.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

TSYS_DBImage::TSYS_DBImage(QWidget* pParent) : QLabel(pParent), TSYS_DataEditor(this) {
  setFrameShape(QFrame::StyledPanel);
  setAlignment(Qt::AlignCenter);
  setMinimumSize(60, 60);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  link.Refresh();
}

QImage TSYS_DBImage::ReadPicture(const QByteArray& aData) {
  if (aData.isEmpty())
    return QImage();
  QBuffer buffer;
  buffer.setData(aData);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return reader.read();
}

void TSYS_DBImage::ShowField(const TSYS_Field* pField, bool) {
  // Undecodable bytes also give a null image, which Draw shows as an empty label.
  image = pField && !pField->IsNull() ? ReadPicture(pField->AsBlob()) : QImage();
  Draw();
}

void TSYS_DBImage::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  Draw();
}

void TSYS_DBImage::Draw() {
  if (image.isNull()) {
    clear();
    return;
  }
  // Scaling starts from the full image, so repeated resizing loses no detail; the 1 by 1 floor
  // covers a frame smaller than the margin.
  const QSize size = contentsRect().size() - QSize(4, 4);
  setPixmap(QPixmap::fromImage(image.scaled(size.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation)));
}
