#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/Namespace.h"
#include "engine/Json.h"

namespace grim {

class FieldVisitor;

// A save record: typed fields that the game reads and writes directly, and the dictionary that
// mirrors its stored text. The fields' names are the save format. Members of the text that no field
// knows survive every save, except inside list items.
class DataInterface {
 public:
  explicit DataInterface(std::string key) : strDataKey(std::move(key)) {}
  virtual ~DataInterface() = default;

  // Reads the stored record, or stores and uses the defaults. A text that cannot be read is kept
  // under another key first. Everything below needs this to have run.
  void LoadData();
  // Stores the fields, stamped with the time.
  void SaveData();
  // Takes an incoming JSON object if its stamp is newer, or if forced. Saves nothing and merges
  // nothing in. Any other text is ignored.
  void SetData(std::string_view json, bool force);
  // The next start finds no record; the running game is not affected.
  void ClearData();
  // The text of the last save.
  std::string DataToString() const;

  void DicToData();
  void DataToDic();

  // Whether a field has changed since the record was loaded or saved, leaving aside those that
  // run on their own. The game saves on it, so that nothing that changes a record saves for itself.
  bool HasUnsavedChange();

  // Names each saved field once, with its default.
  virtual void VisitFields(FieldVisitor& field) = 0;

  const std::string strDataKey;
  std::unique_ptr<Dictionary> pDataDic;  // Null until the record is loaded.

 protected:
  // For a record with lists: adds the built-in items that the loaded ones lack.
  virtual void AfterLoading() {}
  virtual void BeforeWriting() {}
  // What a change shows in. A record whose field runs on its own only at times adds it here.
  virtual std::uint64_t Fingerprint();

 private:
  Dictionary StoreDefaults();
  // Tells the developer, in a message box, if it is not.
  bool IsLoadedFor(std::string_view operation) const;

  std::uint64_t savedPrint_ = 0;
};

}  // namespace grim
