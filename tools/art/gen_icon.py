"""Placeholder."""


def generate(out_dir):
    return []
