#pragma once
#include "system/ui/editors/SYS_FieldLink.h"

#include <QByteArray>
#include <QLabel>

// A picture kept as image data (the bytes of a picture file) in a binary column,
// drawn whole within the editor's frame with its aspect kept. It only shows the
// field: the form loads and clears the picture through the field.
class TSYS_DBImage : public QLabel, public TSYS_DataEditor {
  Q_OBJECT
public:
  explicit TSYS_DBImage(QWidget* pParent = nullptr);

  // True when the field holds a picture that could be drawn.
  bool HasPicture() const { return !image.isNull(); }
  const QImage& Picture() const { return image; }

  // The data a picture file holds, as an image the program can read; empty when
  // the bytes are no picture.
  static QImage ReadPicture(const QByteArray& aData);

  void ShowField(const TSYS_Field* pField, bool bEditing) override;
  void StoreField(TSYS_Field& field) override { (void)field; }
  void ApplyReadOnly(bool bReadOnly) override { (void)bReadOnly; }

protected:
  void resizeEvent(QResizeEvent* e) override;

private:
  void Draw();
  QImage image;
};
