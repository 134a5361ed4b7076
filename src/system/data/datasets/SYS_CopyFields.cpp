/*
 * Copies values between fields matched by name, with the target field's type choosing which getter
 * and setter carry the value. CopyFields walks the target's fields, so a source field without a
 * counterpart is passed over.
 */
#include "system/data/datasets/SYS_CopyFields.h"

#include "system/data/datasets/SYS_DataSet.h"

void CopyFieldValue(TSYS_Field& target, const TSYS_Field& source) {
  switch (target.DataType()) {
  case TFieldType::String:
    target.SetAsString(source.AsString());
    break;
  case TFieldType::Integer:
  case TFieldType::LargeInt:
    target.SetAsLargeInt(source.AsLargeInt());
    break;
  case TFieldType::Boolean:
    target.SetAsBoolean(source.AsBoolean());
    break;
  case TFieldType::Currency:
    target.SetAsCurrency(source.AsCurrency());
    break;
  case TFieldType::Float:
    target.SetAsFloat(source.AsFloat());
    break;
  case TFieldType::Date:
  case TFieldType::DateTime:
  case TFieldType::Time:
    // A NULL date must not reach SetValue, or it would wipe a date the new record already has.
    if (!source.IsNull())
      target.SetValue(source.Value());
    break;
  default:
    break;
  }
}

void CopyFields(const TSYS_DataSet& source, TSYS_DataSet& target, const QStringList& aVynechat) {
  for (int i = 0; i < target.FieldCount(); ++i) {
    TSYS_Field& to = target.Field(i);
    if (to.Tag < 0 || aVynechat.contains(to.FieldName(), Qt::CaseInsensitive))
      continue;
    // A target field the source lacks keeps its value and raises nothing.
    if (const TSYS_Field* from = source.FindField(to.FieldName()))
      CopyFieldValue(to, *from);
  }
}
