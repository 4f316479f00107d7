#pragma once
// The writers of the Qur'an page engine's data files, for the data compiler
// and for tests that build their fixtures: the two chunked page files, the
// fixed tables, the search glossary, and writing any of them to disk.

#include "DataFolderWriter.h"
#include "FileWriter.h"
#include "GlossaryWriter.h"
#include "PagesWriter.h"
#include "ResourcesWriter.h"
#include "TableWriters.h"
#include "TreeWriter.h"
