#!/usr/bin/python3
"""Turns content/ into the game's asset folder: in parallel, and only what changed.

Every module in builders/ that has a function `jobs()` contributes jobs (see job.py).
"""

import argparse
import ast
import functools
import hashlib
import importlib
import json
import os
import shutil
import sys
import tempfile
import time
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

sys.dont_write_bytecode = True
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # The jobs already fill the cores.

from job import CONTENT, ContentError

TOOLS = Path(__file__).resolve().parent
MANIFEST = ".manifest.json"
CACHE_SECONDS = 14 * 24 * 3600


@functools.cache
def local_imports(source):
    """The files of this folder that one of its files imports."""
    names = []
    for node in ast.walk(ast.parse(source.read_text())):
        if isinstance(node, ast.Import):
            names += [(TOOLS, alias.name) for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = source.parents[node.level - 1] if node.level else TOOLS
            module = node.module or ""
            names += [(base, module)] + [(base, f"{module}.{alias.name}") for alias in node.names]
    stems = [base.joinpath(*name.split(".")) for base, name in names]
    files = [stem.with_suffix(".py") for stem in stems] + [stem / "__init__.py" for stem in stems]
    return [file for file in files if file.is_file()]


@functools.cache
def code_digest(module_name):
    found, pending = set(), [Path(sys.modules[module_name].__file__).resolve()]
    while pending:
        source = pending.pop()
        if source not in found:
            found.add(source)
            pending += local_imports(source)
    return hashlib.sha256(b"".join(source.read_bytes() for source in sorted(found))).digest()


def cache_key(job):
    digest = hashlib.sha256(code_digest(job.action.__module__))
    digest.update(f"{job.action.__qualname__}{job.args!r}".encode())
    for path in job.inputs:
        digest.update(hashlib.sha256(Path(path).read_bytes()).digest())
    return digest.hexdigest()[:32]


def describe(error):
    return str(error) if isinstance(error, ContentError) else traceback.format_exc()


def collect_jobs(faults):
    jobs = []
    for source in sorted((TOOLS / "builders").glob("*.py")):
        try:
            builder = importlib.import_module(f"builders.{source.stem}")
            if hasattr(builder, "jobs"):
                jobs += [(job, cache_key(job)) for job in builder.jobs()]
        except Exception as error:
            faults.append(f"{source.name}: {describe(error)}")
    return jobs


def run_job(job, entry):
    """Fills one cache entry, whole or not at all. Returns the fault, if any."""
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        out = Path(scratch) / "out"
        out.mkdir()
        try:
            job.action(out, *job.args)
        except Exception as error:
            return f"{job.name}: {describe(error)}"
        try:
            out.rename(entry)
        except OSError:
            if not entry.is_dir():  # Otherwise a build that shares the cache was quicker.
                raise
    return None


def run_missing(jobs, cache, workers, faults):
    missing = [(job, cache / key) for job, key in jobs if not (cache / key).is_dir()]
    if not missing:
        return
    with ProcessPoolExecutor(workers) as pool:
        running = {pool.submit(run_job, job, entry): job for job, entry in missing}
        for count, done in enumerate(as_completed(running), 1):
            print(f"[{count}/{len(missing)}] Building content {running[done].name}", flush=True)
            if done.result():
                faults.append(done.result())


def install(jobs, cache, assets, faults):
    """Makes the asset folder hold exactly the results of the jobs."""
    manifest = assets / MANIFEST
    before = json.loads(manifest.read_text()) if manifest.is_file() else {}
    after, makers = {}, {}
    for job, key in jobs:
        entry = cache / key
        if not entry.is_dir():
            continue
        entry.touch()
        for file in (path for path in entry.rglob("*") if path.is_file()):
            name = file.relative_to(entry).as_posix()
            if name in after:
                faults.append(f"{name} is made by both {makers[name]} and {job.name}")
                continue
            after[name], makers[name] = key, job.name
            if before.get(name) != key or not (assets / name).is_file():
                (assets / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(file, assets / name)
    for name in before.keys() - after.keys():
        (assets / name).unlink(missing_ok=True)
    manifest.write_text(json.dumps(after, indent=0, sort_keys=True))


def prune(cache):
    for entry in cache.iterdir():
        if entry.exists() and entry.stat().st_mtime < time.time() - CACHE_SECONDS:
            shutil.rmtree(entry, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the asset folder")
    parser.add_argument("--cache", type=Path, required=True, help="where results are kept between runs")
    parser.add_argument("--jobs", type=int, default=0, help="processes (0: one for each core)")
    options = parser.parse_args()

    assets, cache = options.out.resolve(), options.cache.resolve()
    assets.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    os.chdir(CONTENT)

    faults = []
    jobs = collect_jobs(faults)
    run_missing(jobs, cache, options.jobs or None, faults)
    install(jobs, cache, assets, faults)
    prune(cache)
    for fault in faults:
        print(f"content: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
