// An SQLite VFS over the default one that fails writes, syncs or locks on demand, so tests can
// give the preference store a full disk, an I/O error, a busy file or a read-only medium.
#pragma once

#include <atomic>
#include <cstring>

#include <sqlite3.h>

namespace engine::testing {

/// What the faulty VFS does while armed. Register once with FaultyVfs::Register(); open a store
/// with the name FaultyVfs::kName.
class FaultyVfs {
 public:
  static constexpr const char* kName = "tovren-faulty";

  enum class Fault {
    None,
    /// Every write and truncate fails as on a full disk.
    DiskFull,
    /// Every write and sync fails with an I/O error.
    IoError,
    /// The write lock is refused as if another process held the file.
    Busy,
    /// Files open read-only, as on a read-only medium (the OS refuses write access).
    ReadOnlyMedium,
    /// A small disk: the write-ahead log cannot grow beyond kWalQuota bytes.
    SmallDisk,
  };
  static constexpr long long kWalQuota = 64 * 1024;

  static void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    Base() = base;
    static sqlite3_vfs vfs;
    std::memcpy(&vfs, base, sizeof vfs);
    vfs.zName = kName;
    vfs.szOsFile = static_cast<int>(sizeof(File)) + base->szOsFile;
    vfs.xOpen = &Open;
    vfs.pNext = nullptr;
    sqlite3_vfs_register(&vfs, 0);
  }

  static void Arm(Fault fault) { State().store(fault); }
  static void Disarm() { State().store(Fault::None); }
  /// Calls refused since the counter was last reset.
  static int Refusals() { return RefusalCount().load(); }
  static void ResetRefusals() { RefusalCount().store(0); }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
    bool wal;
  };

  static std::atomic<Fault>& State() {
    static std::atomic<Fault> state{Fault::None};
    return state;
  }
  static std::atomic<int>& RefusalCount() {
    static std::atomic<int> count{0};
    return count;
  }
  static sqlite3_vfs*& Base() {
    static sqlite3_vfs* base = nullptr;
    return base;
  }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static int Refuse(int code) {
    ++RefusalCount();
    return code;
  }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File* f = reinterpret_cast<File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->wal = (flags & SQLITE_OPEN_WAL) != 0;
    if (State().load() == Fault::ReadOnlyMedium && (flags & SQLITE_OPEN_READWRITE)) {
      ++RefusalCount();
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = Base()->xOpen(Base(), name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
      f->base.pMethods = nullptr;
      return rc;
    }
    static const sqlite3_io_methods methods = MakeMethods();
    f->base.pMethods = &methods;
    return SQLITE_OK;
  }

  static sqlite3_io_methods MakeMethods() {
    sqlite3_io_methods m{};
    m.iVersion = 3;
    m.xClose = [](sqlite3_file* f) {
      sqlite3_file* r = Real(f);
      return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    };
    m.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
      return Real(f)->pMethods->xRead(Real(f), buf, n, off);
    };
    m.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
      Fault fault = State().load();
      if (fault == Fault::DiskFull) return Refuse(SQLITE_FULL);
      if (fault == Fault::IoError) return Refuse(SQLITE_IOERR_WRITE);
      if (fault == Fault::SmallDisk && reinterpret_cast<File*>(f)->wal && off + n > kWalQuota)
        return Refuse(SQLITE_FULL);
      return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
    };
    m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
      Fault fault = State().load();
      if (fault == Fault::DiskFull) return Refuse(SQLITE_FULL);
      if (fault == Fault::IoError) return Refuse(SQLITE_IOERR_TRUNCATE);
      return Real(f)->pMethods->xTruncate(Real(f), size);
    };
    m.xSync = [](sqlite3_file* f, int flags) {
      if (State().load() == Fault::IoError) return Refuse(SQLITE_IOERR_FSYNC);
      return Real(f)->pMethods->xSync(Real(f), flags);
    };
    m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
    m.xLock = [](sqlite3_file* f, int level) {
      if (State().load() == Fault::Busy && level > SQLITE_LOCK_SHARED) return Refuse(SQLITE_BUSY);
      return Real(f)->pMethods->xLock(Real(f), level);
    };
    m.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
    m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    };
    m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
      return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    };
    m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    m.xDeviceCharacteristics = [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); };
    m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    };
    m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
      // In WAL mode a writer takes the write lock in shared memory; another process holding it is BUSY.
      if (State().load() == Fault::Busy && (flags & SQLITE_SHM_EXCLUSIVE) && (flags & SQLITE_SHM_LOCK)) {
        return Refuse(SQLITE_BUSY);
      }
      return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    };
    m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); };
    m.xFetch = [](sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
      return Real(f)->pMethods->xFetch(Real(f), off, n, out);
    };
    m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 off, void* p) {
      return Real(f)->pMethods->xUnfetch(Real(f), off, p);
    };
    return m;
  }
};

}  // namespace engine::testing
