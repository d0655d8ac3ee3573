// Functions of the engine's export table have C linkage and default visibility.
#pragma once

#ifdef __cplusplus
#define VAREK_API extern "C" __attribute__((visibility("default")))
#else
#define VAREK_API __attribute__((visibility("default")))
#endif

// Classes of the export table: default visibility, no C linkage.
#define VAREK_CLASS __attribute__((visibility("default")))
