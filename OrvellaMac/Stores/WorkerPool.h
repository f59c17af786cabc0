#pragma once

class QThreadPool;

// The threads the application's own background jobs run on: derivations, searches, releases of
// replaced lists, daemon queries. Not Qt's global pool: Qt's raster painting splits large fills,
// conversions and scalings across that pool and holds the GUI thread until every part is done,
// so a job of ours running or queued there would stall a frame for as long as the job takes.
QThreadPool &workerPool();
