"""One module for each kind of source. Every module in this folder is a step, and defines:

PATTERNS       the sources it takes, as shell patterns; the longest matching pattern wins
jobs(sources)  its jobs; called on every run, so it does no real work itself
index(facts)   optional: {file name: text}, made from the facts that all its jobs returned
"""
