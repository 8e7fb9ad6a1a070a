// The cache benchmarks' own insert straight into the engine: every column a
// refresh writes, each bound to one prepared statement.
#pragma once

namespace orv::bench {

inline constexpr const char* kCacheBulkInsert =
    "INSERT INTO tblResultCache(SampleName, LotNo, Status, TitrStartTime, HiSampleNo, "
    "LoSampleNo, MethodName, Result1, Result2, Result3, Result4, Result5, ResultVal1, "
    "ResultVal2, ResultVal3, ResultVal4, ResultVal5, ResultFilename, ResultFilepath, "
    "ComPort, LoginName, Mode, Form, ReagentName, PreampCode, MachineName) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

}  // namespace orv::bench
